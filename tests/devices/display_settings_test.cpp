// The display's settings in the registry, under a test application name so
// the real key is never touched.
#include <gtest/gtest.h>

#include <string>

#include "core/registry/registry_functions.h"
#include "devices/port_display.h"
#include "devices/registry_hex.h"
#include "core/testing/test_scopes.h"

namespace brinsolate {
namespace {

class DisplaySettings : public ::testing::Test {
    testing::TestApplicationKey key_;
};

// With nothing stored under the test key, loading leaves every field at its start value: 2 rows,
// 20 columns, position form 0, message form 1, the three codes shown, and a port that ISPORTOK
// rejects.
TEST_F(DisplaySettings, AnEmptyRegistryKeepsTheStartValuesAndNoPort) {
    PORTDISPLAY display;
    display.REGISTRYLOAD();
    EXPECT_EQ(display.WTOTALBARIS, 2);
    EXPECT_EQ(display.WTOTALKOLOM, 20);
    EXPECT_EQ(display.WSETPOSTIPE, 0);
    EXPECT_EQ(display.WDISPMESSTIPE, 1);
    EXPECT_EQ(display.CCOMHIDECURSOR, "\x1B\x5F\x30");
    EXPECT_EQ(display.CCOMOVERWRITEMODE, "\x1B\x0B");
    EXPECT_EQ(display.CCOMCLEAR, "\x0C");
    EXPECT_FALSE(display.ISPORTOK());
}

// Every field is set away from its start value before saving, so a field that failed to save or
// load would show up as a start value in the second display.
TEST_F(DisplaySettings, SaveAndLoadRoundTrip) {
    PORTDISPLAY saved;
    saved.PORT("COM12");
    saved.WTOTALBARIS = 4;
    saved.WTOTALKOLOM = 40;
    saved.WSETPOSTIPE = 2;
    saved.WDISPMESSTIPE = 2;
    saved.WBAUDRATE = 256000;  // above 16 bits: must survive
    saved.WDATABITS = 7;
    saved.WPARITY = 2;
    saved.WSTOPBITS = 2;
    saved.CCOMDISPTEXTPRE = std::string("\x1B \x09", 3);  // blank and tab are bytes like any other
    // A code made of a single NUL byte must come back as one byte, not as an empty string; this
    // works because codes are stored as hex text.
    saved.CCOMSETPOSINIT = std::string(1, '\0');
    // An empty code is saved as empty and loads back empty; it does not fall back to the start
    // value.
    saved.CCOMCLEAR = "";
    saved.REGISTRYSAVE();
    // Codes are written as two uppercase hex digits per byte. CCOMHIDECURSOR was never changed, so
    // its start value is saved as well.
    EXPECT_EQ(QZREGGETSTRING("Setting\\Display", "ComHideCursor"), "1B5F30");
    EXPECT_EQ(QZREGGETSTRING("Setting\\Display", "ComDispTextPre"), "1B2009");
    // The port name is stored one level up, under "Setting", apart from the display's codes.
    EXPECT_EQ(QZREGGETSTRING("Setting", "PortDisplay"), "COM12");

    PORTDISPLAY loaded;
    loaded.REGISTRYLOAD();
    EXPECT_EQ(loaded.PORT(), "COM12");
    EXPECT_EQ(loaded.WTOTALBARIS, 4);
    EXPECT_EQ(loaded.WTOTALKOLOM, 40);
    EXPECT_EQ(loaded.WSETPOSTIPE, 2);
    EXPECT_EQ(loaded.WDISPMESSTIPE, 2);
    EXPECT_EQ(loaded.WBAUDRATE, 256000u);
    EXPECT_EQ(loaded.WDATABITS, 7);
    EXPECT_EQ(loaded.WPARITY, 2);
    EXPECT_EQ(loaded.WSTOPBITS, 2);
    EXPECT_EQ(loaded.CCOMDISPTEXTPRE, std::string("\x1B \x09", 3));
    EXPECT_EQ(loaded.CCOMSETPOSINIT, std::string(1, '\0'));
    EXPECT_EQ(loaded.CCOMCLEAR, "");
    EXPECT_EQ(loaded.CCOMHIDECURSOR, "\x1B\x5F\x30");
}

// Only names from the fixed port list survive loading. COM29, LPT9, lower case and the "---"
// marker all read back as "---".
TEST_F(DisplaySettings, StoredPortNamesOutsideTheListGiveNoPort) {
    struct Case {
        const char* stored;
        const char* port;
    };
    const Case cases[] = {{"COM1", "COM1"}, {"LPT8", "LPT8"}, {"COM29", "---"},
                          {"LPT9", "---"},  {"---", "---"},   {"lpt1", "---"}};
    for (const auto& c : cases) {
        QZREGCREATEKEY("Setting");
        QZREGWRITESTRING("Setting", "PortDisplay", c.stored);
        PORTDISPLAY display;
        display.REGISTRYLOAD();
        EXPECT_EQ(display.PORT(), c.port) << c.stored;
    }
}

// Text that cannot be parsed (odd length, or a non-hex digit) leaves the code at its start value.
// Lower-case hex is accepted: "1f01" gives the bytes 0x1F and 0x01.
TEST_F(DisplaySettings, AMalformedCodeKeepsTheCodeItHad) {
    QZREGCREATEKEY("Setting\\Display");
    QZREGWRITESTRING("Setting\\Display", "ComHideCursor", "1B5");  // odd length
    QZREGWRITESTRING("Setting\\Display", "ComClear", "0G");        // not hexadecimal
    QZREGWRITESTRING("Setting\\Display", "ComOverwriteMode", "1f01");
    PORTDISPLAY display;
    display.REGISTRYLOAD();
    EXPECT_EQ(display.CCOMHIDECURSOR, "\x1B\x5F\x30");
    EXPECT_EQ(display.CCOMCLEAR, "\x0C");
    EXPECT_EQ(display.CCOMOVERWRITEMODE, "\x1F\x01");
}

// LVASCIISAVE picks the code by its number: 12 is the show-total code and 1 the hide-cursor code.
// The calls with 0 and 15 must not touch CCOMCLEAR, which keeps its start value.
TEST(CommandCodes, SaveByNumberOnlyOneToFourteen) {
    PORTDISPLAY display;
    display.LVASCIISAVE(12, "\x1B\x73\x32");
    display.LVASCIISAVE(1, "\x0E");
    display.LVASCIISAVE(0, "x");
    display.LVASCIISAVE(15, "x");
    EXPECT_EQ(display.CCOMDISPOPTTOTAL, "\x1B\x73\x32");
    EXPECT_EQ(display.CCOMHIDECURSOR, "\x0E");
    EXPECT_EQ(display.CCOMCLEAR, "\x0C");
}

// The 0xFF case checks that bytes are treated as unsigned. Empty text parses to an empty string,
// not to a failure; only malformed text yields the false result.
TEST(RegistryHex, BytesAndTextBothWays) {
    EXPECT_EQ(REGISTRYTOHEX("\x1B\x5F\x30"), "1B5F30");
    EXPECT_EQ(REGISTRYTOHEX(""), "");
    EXPECT_EQ(REGISTRYTOHEX("\xFF"), "FF");
    EXPECT_EQ(REGISTRYTOCHR("1B5F30"), std::string("\x1B\x5F\x30"));
    EXPECT_EQ(REGISTRYTOCHR(""), std::string());
    EXPECT_FALSE(REGISTRYTOCHR("1"));
    EXPECT_FALSE(REGISTRYTOCHR("ZZ"));
}

}  // namespace
}  // namespace brinsolate
