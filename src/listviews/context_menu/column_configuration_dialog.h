// The context menu's "Column Configuration..." opens a browse dialog, which
// stands a layer above the list views: the browse dialogs install it here
// (InstallColumnConfigurationDialog); until then the item opens nothing.
#pragma once

namespace brinsolate {

class _LISTVIEW;

// Shows the configuration of the list's columns until it is closed.
using ColumnConfigurationDialog = void (*)(_LISTVIEW& list);
// nullptr takes the dialog away again.
void SetColumnConfigurationDialog(ColumnConfigurationDialog dialog);

}  // namespace brinsolate
