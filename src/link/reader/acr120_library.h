// The process's one binding to the reader library ACR120U.DLL, loaded at run
// time from the program's folder. Until it is loaded, and for an entry point
// the library lacks, a placeholder answers "Reader no response", so nothing
// reads a card that was never there.
#pragma once

#include "platform/win32/windows_api.h"
#include "link/reader/acr120_library_api.h"

namespace brinsolate {

struct Acr120EntryPoints {
    acr120::OpenProc open;
    acr120::CloseProc close;
    acr120::ResetProc reset;
    acr120::StatusProc status;
    acr120::SelectProc select;
    acr120::LoginProc login;
    acr120::ReadProc read;
    acr120::WriteProc write;
};

// Loads the program folder + "ACR120U.DLL" unless it is loaded already and
// binds the entry points; the first success registers ACR120DLLFREE as exit
// procedure. Answers TRUE when the library is loaded. GUI thread only.
bool ACR120DLLLOAD();
// Frees the library and puts the placeholders back.
void ACR120DLLFREE();

bool Acr120LibraryLoaded();
const Acr120EntryPoints& Acr120Library();

}  // namespace brinsolate
