// The crib-sheet printer's settings file didiv.ini: any bytes read without harm, no value holds
// a line end, and what Didiv writes from the values it read, it reads back the same.

#include "fuzzcheck.h"

#include "didivsettings.h"

using namespace crib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DidivSettingsRead read = parseDidivSettings(fuzzBytes(data, size));
    const DidivSettings values{read.pis.value_or(QString()), read.velp.value_or(QString()),
                               read.tisk.value_or(QString())};
    for (const QString* value : {&values.pis, &values.velp, &values.tisk})
        FUZZ_CHECK(!value->contains(u'\r'));

    const DidivSettingsRead again = parseDidivSettings(didivSettingsText(values));
    FUZZ_CHECK(again.pis == values.pis);
    FUZZ_CHECK(again.velp == values.velp);
    FUZZ_CHECK(again.tisk == values.tisk);
    return 0;
}
