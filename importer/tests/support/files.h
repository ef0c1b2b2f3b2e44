// The importer's fixtures, and the shared file helpers its tests use.
#pragma once

#include "testdictionary.h"

#include <QString>

namespace importertest
{

inline QString fixture(const QString& name)
{
    return QStringLiteral(QUORVIL_FIXTURES "/") + name;
}

using wordlist::test::folderListing;
using wordlist::test::readBytes;
using wordlist::test::writeBytes;

} // namespace importertest
