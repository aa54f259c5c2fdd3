// GDI+ started for the length of a scope. Pictures are read and written
// rarely and no GDI+ object outlives the call that made it, so each use
// starts its own session instead of the program holding one. GDI+ is bound
// at its first use (late_system_function.h): loading it costs every start.
#pragma once

#include "platform/win32/late_system_function.h"

namespace brinsolate {

// The GDI+ functions the program calls, found in gdiplus.dll; a session only
// starts when all of them are there.
struct GdiplusFunctions {
    decltype(Gdiplus::GdiplusStartup)* startup;
    decltype(Gdiplus::GdiplusShutdown)* shutdown;
    decltype(Gdiplus::DllExports::GdipGetImageEncodersSize)* getImageEncodersSize;
    decltype(Gdiplus::DllExports::GdipGetImageEncoders)* getImageEncoders;
    decltype(Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP)* createBitmapFromHBITMAP;
    decltype(Gdiplus::DllExports::GdipSaveImageToFile)* saveImageToFile;
    decltype(Gdiplus::DllExports::GdipDisposeImage)* disposeImage;

    bool complete() const {
        return startup && shutdown && getImageEncodersSize && getImageEncoders && createBitmapFromHBITMAP &&
               saveImageToFile && disposeImage;
    }
};

inline const GdiplusFunctions& Gdip() {
    namespace gp = Gdiplus::DllExports;
    static const GdiplusFunctions functions{
        LateSystemFunction<decltype(Gdiplus::GdiplusStartup)>("gdiplus.dll", "GdiplusStartup"),
        LateSystemFunction<decltype(Gdiplus::GdiplusShutdown)>("gdiplus.dll", "GdiplusShutdown"),
        LateSystemFunction<decltype(gp::GdipGetImageEncodersSize)>("gdiplus.dll", "GdipGetImageEncodersSize"),
        LateSystemFunction<decltype(gp::GdipGetImageEncoders)>("gdiplus.dll", "GdipGetImageEncoders"),
        LateSystemFunction<decltype(gp::GdipCreateBitmapFromHBITMAP)>("gdiplus.dll", "GdipCreateBitmapFromHBITMAP"),
        LateSystemFunction<decltype(gp::GdipSaveImageToFile)>("gdiplus.dll", "GdipSaveImageToFile"),
        LateSystemFunction<decltype(gp::GdipDisposeImage)>("gdiplus.dll", "GdipDisposeImage"),
    };
    return functions;
}

class GdiplusSession {
public:
    GdiplusSession() {
        if (!Gdip().complete()) return;
        Gdiplus::GdiplusStartupInput input;
        started_ = Gdip().startup(&token_, &input, nullptr) == Gdiplus::Ok;
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession() {
        if (started_) Gdip().shutdown(token_);
    }
    // Started, so every function of Gdip() is there.
    bool started() const { return started_; }

private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

}  // namespace brinsolate
