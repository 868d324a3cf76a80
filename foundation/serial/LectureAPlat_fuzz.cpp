// Reads an arbitrary byte stream as records read field by field, from the
// plain formatter's own memory stream and through another stream, in both
// exception modes: both readings must give the same answers, errors,
// positions and records, else the target aborts. No crash, no overlong
// read, no leak either.
#include <cstdlib>

#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/testing/LectureAPlat.h"

// The test fixtures are not linked here: the record is registered with the
// target.
ZV_TYPEINFO(TypeLectureAPlatEssai);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (bool exceptions : {false, true})
    if (TraceLectureAPlat(data, size, exceptions, true) != TraceLectureAPlat(data, size, exceptions, false))
      std::abort();
  return 0;
}
