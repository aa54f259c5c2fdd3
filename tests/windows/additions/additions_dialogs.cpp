/*
 * Defines the class-registration entries for the test dialog classes declared in the header.
 */
#include "additions_dialogs.h"

namespace brinsolate::test {

DEFINE_CLASS(_DIALOGWINDOW)
DEFINE_CLASS(WINMEMBERS)
DEFINE_CLASS(WINMEMBEREDIT)
DEFINE_CLASS(WINSPLASH)

}  // namespace brinsolate::test
