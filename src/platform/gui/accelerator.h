// ACCELERATOR: a keyboard table of the program's resources. A window that
// holds one gets the table's commands as menu commands while it is active;
// the application's loop does the translation.
#pragma once

#include "platform/gui/resource_id.h"
#include "platform/runtime/object.h"

namespace brinsolate {

class ACCELERATOR : public VOBJECT {
    DECLARE_CLASS(ACCELERATOR, VOBJECT)
    // HANDLE is null when the resource is missing. Tables loaded from
    // resources belong to the module; Windows frees them with it.
    explicit ACCELERATOR(const RESOURCEID& resource)
        : table_(::LoadAcceleratorsA(resource.Module(), resource.Win32Name())) {}

    HACCEL HANDLE() const { return table_; }

private:
    HACCEL table_;
};

}  // namespace brinsolate
