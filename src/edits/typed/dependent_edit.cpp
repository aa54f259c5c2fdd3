/*
 * The child is enabled exactly while this edit's text holds a non-blank character. The check runs
 * when the child is set, on each text change and on WM_ENABLE.
 */
#include "edits/typed/dependent_edit.h"

namespace brinsolate {

template <class Edit>
void DependentEdit<Edit>::SLECHILD(Edit* oChild) {
    child_ = oChild;
    MEVENT_EDITCHANGE();
}

template <class Edit>
void DependentEdit<Edit>::MEVENT_EDITCHANGE() {
    if (!child_) return;
    // CURRENTTEXTEX is empty while this edit is disabled.
    const bool filled = this->CURRENTTEXTEX().find_first_not_of(' ') != std::string::npos;
    ::EnableWindow(child_->HANDLE(), filled);
}

template <class Edit>
LRESULT DependentEdit<Edit>::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == WM_ENABLE) MEVENT_EDITCHANGE();
    return Edit::DISPATCH(e);
}

// These instantiations are needed because the member templates are defined in this file and not in
// the header.
template class DependentEdit<_SINGLELINEEDIT>;
template class DependentEdit<_SLEPHONE>;

DEFINE_CLASS(_SLEDEPEND)
DEFINE_CLASS(_SLEDEPENDPHONE)

}  // namespace brinsolate
