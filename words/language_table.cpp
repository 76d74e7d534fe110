#include "language_table.h"

#include "piece_table.h"
#include "script_decoding.h"

// A caption of the window's language chooser, written once in language_rows.h:
// lupdate reads this macro as QT_TRANSLATE_NOOP (cmake/translations.cmake) and
// so gives the window's translators every caption, in the context "Languages"
// where the window looks them up. To the library it is the caption itself.
#define LIRVANO_CAPTION(context, caption) caption

namespace lirvano::detail {

// Each row's pieces, defined in its language's file.
#define LIRVANO_LANGUAGE(name, ...) extern const PieceWords name##Pieces, name##StandardPieces;
#include "language_rows.h"
#undef LIRVANO_LANGUAGE

const std::array<LanguageRow, LanguageCount> LanguageTable = {{
#define LIRVANO_LANGUAGE(name, code, englishName, caption, decoding, respellings, standard) \
    {code, englishName, caption, decoding, respellings, &name##Pieces, standard},
#include "language_rows.h"
#undef LIRVANO_LANGUAGE
}};

}  // namespace lirvano::detail
