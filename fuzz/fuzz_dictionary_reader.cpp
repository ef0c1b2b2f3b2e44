// The entry readers' state on every line of a deciphered text, as windows-1250 bytes and as
// decoded text: both paths must agree line by line. Text that never was windows-1250 (any
// UTF-16, lone surrogates too) goes through the text path as well.

#include "fuzzcheck.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "textlines.h"

#include <cstring>

using namespace wordlist;

namespace
{

constexpr CommentRule rules[] = {CommentRule::Anywhere, CommentRule::FirstChar, CommentRule::None};

// Compares what a reader carries from line to line; entry() and bad() are compared only after an
// outcome that fills them.
void checkSameState(const ReaderState& a, const ReaderState& b)
{
    FUZZ_CHECK(a.lessonName() == b.lessonName());
    FUZZ_CHECK(a.headerSeen() == b.headerSeen());
    FUZZ_CHECK(a.insideLesson() == b.insideLesson());
}

// Checks what an outcome promises about the state right after its line, so it must run before the
// next feed.
void checkOutcome(const ReaderState& state, ReaderState::Outcome outcome, int number)
{
    switch (outcome) {
    case ReaderState::Outcome::Header:
        // A header alone does not put the reader inside a lesson.
        FUZZ_CHECK(state.headerSeen() && !state.insideLesson());
        break;
    case ReaderState::Outcome::Entry:
        FUZZ_CHECK(state.insideLesson());
        FUZZ_CHECK(state.entry().lesson == state.lessonName());
        break;
    case ReaderState::Outcome::Bad:
        FUZZ_CHECK(state.insideLesson());
        FUZZ_CHECK(state.bad().number == number);
        FUZZ_CHECK(!state.bad().reason.isEmpty());
        break;
    case ReaderState::Outcome::OutsideLesson:
        FUZZ_CHECK(!state.insideLesson());
        break;
    case ReaderState::Outcome::Skipped:
        break;
    }
}

// Runs both readers in step over the same input, so a difference shows at the line that causes it.
void bothPaths(QByteArrayView bytes, CommentRule rule)
{
    const QString text = decodeWindows1250(bytes);
    ReaderState fromBytes(rule);
    ReaderState fromText(rule);
    RawLineSplitter rawLines(bytes);
    LineSplitter textLines(text);
    int number = 0;
    while (true) {
        RawLine raw;
        TextLine line;
        const bool more = rawLines.next(raw);
        // Both splitters advance before the loop can end, so neither may find a line more than the
        // other.
        FUZZ_CHECK(textLines.next(line) == more);
        if (!more)
            break;
        ++number;
        FUZZ_CHECK(raw.number == number && line.number == number);
        FUZZ_CHECK(!raw.bytes.contains('\r'));
        // Windows-1250 has one byte for a character, so decoding a line by itself must equal
        // cutting the decoded text.
        FUZZ_CHECK(decodeWindows1250(raw.bytes) == line.text);

        const ReaderState::Outcome outcome = fromBytes.feed(raw.bytes, raw.number);
        FUZZ_CHECK(fromText.feed(line.text, line.number) == outcome);
        checkSameState(fromBytes, fromText);
        checkOutcome(fromBytes, outcome, number);
        if (outcome == ReaderState::Outcome::Entry) {
            const WordEntry& a = fromBytes.entry();
            const WordEntry& b = fromText.entry();
            FUZZ_CHECK(a.foreign == b.foreign && a.czech == b.czech && a.note == b.note);
            FUZZ_CHECK(a.hasNote == b.hasNote && a.lesson == b.lesson);
        } else if (outcome == ReaderState::Outcome::Bad) {
            FUZZ_CHECK(fromBytes.bad().text == fromText.bad().text);
            // A bad line is reported whole and unchanged, not only alike on both paths.
            FUZZ_CHECK(fromBytes.bad().text == line.text);
            FUZZ_CHECK(fromBytes.bad().reason == fromText.bad().reason);
        }
    }
}

// There are no bytes to compare with here, so only the promises of each outcome are checked.
void wideText(QStringView text, CommentRule rule)
{
    ReaderState state(rule);
    LineSplitter lines(text);
    for (TextLine line; lines.next(line);)
        checkOutcome(state, state.feed(line.text, line.number), line.number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = fuzzBytes(data, size);
    // Two bytes make one character and an odd last byte is dropped: 5 bytes give 2 characters.
    QString wide(qsizetype(size / 2), Qt::Uninitialized);
    // An input of 0 or 1 bytes gives no character, and data may be null when size is 0, which
    // memcpy does not allow.
    if (!wide.isEmpty())
        std::memcpy(wide.data(), data, size_t(wide.size()) * sizeof(char16_t));
    // Each input runs under all three rules, with new readers each time, so no state passes from
    // one rule to the next.
    for (CommentRule rule : rules) {
        bothPaths(bytes, rule);
        wideText(wide, rule);
    }
    return 0;
}
