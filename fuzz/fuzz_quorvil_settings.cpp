// The trainer's settings file quorvil.ini: any bytes read without harm, no value holds a line
// end, and what the trainer writes from the values it read, it reads back the same.

#include "fuzzcheck.h"

#include "settingsfile.h"

using namespace trainer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SettingsRead read = parseSettingsFile(fuzzBytes(data, size));
    for (const QString& value : read.values.texts)
        FUZZ_CHECK(!value.contains(u'\r'));

    const SettingsRead again = parseSettingsFile(settingsFileText(read.values));
    // A written file names every key.
    for (bool named : again.found)
        FUZZ_CHECK(named);
    FUZZ_CHECK(again.values.texts == read.values.texts);
    return 0;
}
