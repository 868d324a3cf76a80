// The toolkit's own cursors, registered in the screen's cursor table under
// the numbers 1 to 31, so that a control selects one by its `Cursor`.
//
// The first load reads every cursor of the table from the program's cursor
// resources; each load counts one use, each release gives one back, and
// nothing is ever unregistered: once loaded, the cursors stay until the
// program ends. A cursor that cannot be read registers an empty handle (the
// default cursor shows for its number).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

inline constexpr int32_t KNombreCurseursToolkit = 31;

// The resource name of cursor ANumero (1 to 31); nullptr outside.
const char16_t* NomCurseurToolkit(int32_t ANumero);
void ChargerCurseursToolkit();
void LibererCurseursToolkit();
int32_t UtilisationsCurseursToolkit();
