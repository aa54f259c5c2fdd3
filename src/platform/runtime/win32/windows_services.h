// The runtime services on the real machine: system message boxes, the
// common dialogs, ShellExecuteA, ExitProcess and the system clock.
#pragma once

#include "platform/runtime/services.h"

namespace brinsolate {

class WindowsServices final : public RuntimeServices {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override;
    void SoundBeep(uint32_t type) override;
    bool ShowOpenDialog(FileDialogRequest& request) override;
    bool ShowSaveDialog(FileDialogRequest& request) override;
    bool ShowColorDialog(ColorDialogRequest& request) override;
    bool ShowFontDialog(FontDialogRequest& request) override;
    bool ShowPrintDialog(PrintDialogRequest& request) override;
    intptr_t ShellOpen(const ShellOpenRequest& request) override;
    [[noreturn]] void EndProcess(int exitCode) override;
    LocalTime Now() override;
    std::int64_t UtcSeconds() override;
    uint32_t TickCount() override;
    uint32_t RandomSeed() override;
};

// Installs the one WindowsServices instance; the program's entry calls it
// first thing.
void UseWindowsServices();

}  // namespace brinsolate
