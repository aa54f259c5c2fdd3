// The resource picture classes: each loads the picture of its own name from
// the program's resources when made (a null handle when it is missing).
// The lists below are the one place that names them; every entry becomes a
// class of that name (DECLARE_CLASS), so code can make, say, a BMPCLOSE.
#pragma once

#include "graphics/pictures/resource_bitmap.h"
#include "platform/gui/icon.h"

// Button glyphs, in pairs: the enabled look and the DISABLE twin, 16 colours.
// clang-format off
#define BRI_BUTTON_GLYPHS(X)  \
    X(BMPADD2LIST)            \
    X(BMPADD2LISTDISABLE)     \
    X(BMPBACKUP)              \
    X(BMPBACKUPDISABLE)       \
    X(BMPCALCULATE)           \
    X(BMPCALCULATEDISABLE)    \
    X(BMPCANCEL)              \
    X(BMPCANCELDISABLE)       \
    X(BMPCLEARHISTORY)        \
    X(BMPCLEARHISTORYDISABLE) \
    X(BMPCLOSE)               \
    X(BMPCLOSEDISABLE)        \
    X(BMPCURSORDOWN)          \
    X(BMPCURSORDOWNDISABLE)   \
    X(BMPDELETE)              \
    X(BMPDELETEDISABLE)       \
    X(BMPDOCUMENT)            \
    X(BMPDOCUMENTDISABLE)     \
    X(BMPEDIT)                \
    X(BMPEDITDISABLE)         \
    X(BMPFIND)                \
    X(BMPFINDDISABLE)         \
    X(BMPFINDSTOP)            \
    X(BMPFINDSTOPDISABLE)     \
    X(BMPGLOBALENTRY)         \
    X(BMPGLOBALENTRYDISABLE)  \
    X(BMPGONEXT)              \
    X(BMPGONEXTDISABLE)       \
    X(BMPGONEXT2)             \
    X(BMPGONEXT2DISABLE)      \
    X(BMPGOPREVIOUS)          \
    X(BMPGOPREVIOUSDISABLE)   \
    X(BMPGOPREVIOUS2)         \
    X(BMPGOPREVIOUS2DISABLE)  \
    X(BMPHAPUSSLE)            \
    X(BMPHAPUSSLEDISABLE)     \
    X(BMPHELP)                \
    X(BMPHELPDISABLE)         \
    X(BMPHISTORY)             \
    X(BMPHISTORYDISABLE)      \
    X(BMPLINK)                \
    X(BMPLINKDISABLE)         \
    X(BMPNEW)                 \
    X(BMPNEWDISABLE)          \
    X(BMPOK)                  \
    X(BMPOKDISABLE)           \
    X(BMPOTHER)               \
    X(BMPOTHERDISABLE)        \
    X(BMPPREVIEW)             \
    X(BMPPREVIEWDISABLE)      \
    X(BMPPRINT)               \
    X(BMPPRINTDISABLE)        \
    X(BMPPRINTSETUP)          \
    X(BMPPRINTSETUPDISABLE)   \
    X(BMPPROCESS)             \
    X(BMPPROCESSDISABLE)      \
    X(BMPREFRESH)             \
    X(BMPREFRESHDISABLE)      \
    X(BMPREPORT)              \
    X(BMPREPORTDISABLE)       \
    X(BMPRESTORE)             \
    X(BMPRESTOREDISABLE)      \
    X(BMPRETURN)              \
    X(BMPRETURNDISABLE)       \
    X(BMPSAVE)                \
    X(BMPSAVEDISABLE)         \
    X(BMPSCAN)                \
    X(BMPSCANDISABLE)         \
    X(BMPSELECT)              \
    X(BMPSELECTDISABLE)       \
    X(BMPSENDMAIL)            \
    X(BMPSENDMAILDISABLE)     \
    X(BMPSTART)               \
    X(BMPSTARTDISABLE)        \
    X(BMPUSER)                \
    X(BMPUSERDISABLE)         \
    X(BMPZOOM)                \
    X(BMPZOOMDISABLE)         \
    X(BMPZOOMIN)              \
    X(BMPZOOMINDISABLE)       \
    X(BMPZOOMOUT)             \
    X(BMPZOOMOUTDISABLE)
// clang-format on

// Further bitmaps loaded like the glyphs: CHECKED is the owner-drawn
// menu's check mark.
#define BRI_OTHER_BITMAPS(X) X(CHECKED) X(LIGHTBULB) X(INDEXES) X(SECURITY)

// Logos shown in their own colours: loaded without LR_LOADMAP3DCOLORS.
#define BRI_PLAIN_BITMAPS(X) X(BMP_LINEMSG) X(BMP_WHATSAPP)

// Icon groups, loaded at the system's default icon size.
// clang-format off
#define BRI_RESOURCE_ICONS(X) \
    X(ICON_BAGGREEN)          \
    X(ICON_BAGMAGENTA)        \
    X(ICON_BAGORANGE)         \
    X(ICON_BAGPURPLE)         \
    X(ICON_BAGRED)            \
    X(ICON_BLANK)             \
    X(ICON_BOOK)              \
    X(ICON_BOOKDISABLED)      \
    X(ICON_BOOKOPEN)          \
    X(ICON_BOOKRED)           \
    X(ICON_CANCEL)            \
    X(ICON_CONFIRM)           \
    X(ICON_DOT)               \
    X(ICON_DOWN)              \
    X(ICON_ERROR)             \
    X(ICON_MONEY)             \
    X(ICON_PRINT)             \
    X(ICON_REPORT)            \
    X(ICON_SETUP)             \
    X(ICON_SKIP)              \
    X(ICON_UP)                \
    X(ICON_WINDOWS)           \
    X(ICON_ZIP)               \
    X(MASTER_ICON)
// clang-format on

namespace brinsolate {

#define BRI_PICTURE_CLASS(NAME, BASE)       \
    class NAME : public BASE {              \
        DECLARE_CLASS(NAME, BASE)           \
        NAME() : BASE(RESOURCEID(#NAME)) {} \
    };
#define BRI_3D_BITMAP_CLASS(NAME) BRI_PICTURE_CLASS(NAME, _BITMAP)
#define BRI_PLAIN_BITMAP_CLASS(NAME) BRI_PICTURE_CLASS(NAME, BITMAP)
#define BRI_ICON_CLASS(NAME) BRI_PICTURE_CLASS(NAME, ICON)

BRI_BUTTON_GLYPHS(BRI_3D_BITMAP_CLASS)
BRI_OTHER_BITMAPS(BRI_3D_BITMAP_CLASS)
BRI_PLAIN_BITMAPS(BRI_PLAIN_BITMAP_CLASS)
BRI_RESOURCE_ICONS(BRI_ICON_CLASS)

#undef BRI_3D_BITMAP_CLASS
#undef BRI_PLAIN_BITMAP_CLASS
#undef BRI_ICON_CLASS
#undef BRI_PICTURE_CLASS

}  // namespace brinsolate
