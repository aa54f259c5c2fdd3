// _SLEDEPEND and _SLEDEPENDPHONE: an edit that enables a second control of
// its window only while it holds text (blanks do not count) and is enabled
// itself; the check runs on every change of its text, when the child is
// given, and whenever the edit is enabled or disabled.
//
//   name->SLECHILD(remark);   // remark greyed until a name is typed
#pragma once

#include "edits/single_line/single_line_edit.h"
#include "edits/typed/phone_edit.h"

namespace brinsolate {

// What the two classes share; `Edit` is their superclass and the class of
// their child. They replace the edit's change handling: the change flag and
// the listeners of the base are not served.
template <class Edit>
class DependentEdit : public Edit {
public:
    using Edit::Edit;
    void SLECHILD(Edit* oChild);
    void MEVENT_EDITCHANGE() override;
    LRESULT DISPATCH(EVENT& e) override;

private:
    Edit* child_ = nullptr;
};

class _SLEDEPEND : public DependentEdit<_SINGLELINEEDIT> {
    DECLARE_CLASS(_SLEDEPEND, _SINGLELINEEDIT)
    using DependentEdit::DependentEdit;
};

class _SLEDEPENDPHONE : public DependentEdit<_SLEPHONE> {
    DECLARE_CLASS(_SLEDEPENDPHONE, _SLEPHONE)
    using DependentEdit::DependentEdit;
};

}  // namespace brinsolate
