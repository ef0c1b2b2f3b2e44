// Qt's own dialogs and buttons (file boxes, context menus) in Czech, as the rest of the
// suite speaks. Every program calls it once after creating its application object.
#pragma once

namespace wordlist
{

void installCzechQtTranslations();

} // namespace wordlist
