// The framework's keyboard tables from the program's resources. A window
// that holds one receives the table's commands as menu commands.
#pragma once

#include "platform/gui/accelerator.h"

namespace brinsolate {

// Record commands of the browse dialogs: Ctrl+Insert add, Ctrl+Enter edit,
// Ctrl+Delete delete, Ctrl+S pick ("StandardAccelerators").
class STANDARD_ACCELERATOR : public ACCELERATOR {
    DECLARE_CLASS(STANDARD_ACCELERATOR, ACCELERATOR)
    STANDARD_ACCELERATOR() : ACCELERATOR(RESOURCEID("StandardAccelerators")) {}
};

// Digit n of the main keyboard or the keypad gives 13000 + n ("IDA_Numeric").
class NUMERIC_ACCELERATOR : public ACCELERATOR {
    DECLARE_CLASS(NUMERIC_ACCELERATOR, ACCELERATOR)
    NUMERIC_ACCELERATOR() : ACCELERATOR(RESOURCEID("IDA_Numeric")) {}
};

// Ctrl+N and Ctrl+P, with the commands of Ctrl+Insert and Ctrl+Enter ("TabAccelerators").
class TAB_ACCELERATOR : public ACCELERATOR {
    DECLARE_CLASS(TAB_ACCELERATOR, ACCELERATOR)
    TAB_ACCELERATOR() : ACCELERATOR(RESOURCEID("TabAccelerators")) {}
};

}  // namespace brinsolate
