// The one-pass lesson listing of a deciphered text: whether it is a dictionary, its line count
// and its lesson names agree with the text's own lines, and a text that arrives in pieces, cut
// anywhere, lists the same as the whole.

#include "fuzzcheck.h"

#include "codepage.h"
#include "dictionarytext.h"
#include "textlines.h"

#include <algorithm>

using namespace wordlist;

namespace
{

void checkSame(const LessonListing& a, const LessonListing& b)
{
    FUZZ_CHECK(a.isDictionary == b.isDictionary);
    FUZZ_CHECK(a.lines == b.lines);
    FUZZ_CHECK(a.names == b.names);
}

// The pieces' sizes come from the input itself, so the fuzzer steers the cuts; 0 adds an empty
// piece before a piece of one byte.
LessonListing inPieces(QByteArrayView bytes, int scheme)
{
    LessonLister lister;
    qsizetype at = 0;
    qsizetype i = 0;
    while (at < bytes.size()) {
        const auto b = qsizetype(uchar(bytes[i++ % bytes.size()]));
        qsizetype size = 1;
        if (scheme == 1)
            size = b % 5;
        else if (scheme == 2)
            size = (b * b) % 331;
        if (size == 0) {
            lister.add({});
            size = 1;
        }
        size = std::min(size, bytes.size() - at);
        lister.add(bytes.sliced(at, size));
        at += size;
    }
    return lister.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = fuzzBytes(data, size);
    const LessonListing whole = listLessons(bytes);

    const QString text = decodeWindows1250(bytes);
    LessonListing fromText;
    LineSplitter lines(text);
    for (TextLine line; lines.next(line);) {
        ++fromText.lines;
        if (classifyLine(line.text, CommentRule::None) == LineKind::LessonHeader)
            fromText.names.append(lessonNameOf(line.text));
    }
    fromText.isDictionary = text.contains(lessonHeaderToken);
    checkSame(whole, fromText);
    FUZZ_CHECK(holdsLessonHeaderToken(bytes) == whole.isDictionary);

    for (int scheme = 0; scheme < 3; ++scheme)
        checkSame(inPieces(bytes, scheme), whole);
    return 0;
}
