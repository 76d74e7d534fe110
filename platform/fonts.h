#pragma once
// Fonts as the window expects them: the system's family names, private
// registration of a font held in memory, and the stand-in for Verdana.

#include <QByteArray>
#include <QStringList>

namespace platform {

// What a private registration returns; it serves only to end the registration.
using FontHandle = int;

// The font family names the system offers.
QStringList ScreenFonts();

// Registers the font file in `data` for this process only; Qt keeps its own copy.
// `count` receives the number of families added (0 on failure).
FontHandle AddFontMemResourceEx(const QByteArray& data, void* reserved, unsigned* count);

// Ends a registration made by AddFontMemResourceEx.
bool RemoveFontMemResourceEx(FontHandle handle);

// Verdana is not packaged for Debian: the window asks for it by name and gets
// DejaVu Sans, its closest free relative.
void InstallFontSubstitutes();

}  // namespace platform
