#include "language_fonts.h"

#include <QFont>

namespace lirvano {

void installFontSubstitutes() { QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")); }

}  // namespace lirvano
