// The card-reader driver: one ACR120 object per window that waits for cards.
//
//   ACR120 reader(&window);           // the window owns the error boxes and gets the card message
//   if (reader.OPEN(0) && reader.GETSTATUS()) reader.STARTMONITOR();
//   // on msg::kCardPresent: reader.READ(10, 1) / WRITE / WRITEKEY, then STARTMONITOR() again
//   reader.CLOSE();
//
// Every failure of the reader is shown at once in an error box owned by the
// owner window; the methods then answer FALSE, no object, or a record whose
// CDATA is empty or whose LSTATUS is FALSE. Card keys are six bytes; an empty
// (or all-blank) key stands for the factory key FF FF FF FF FF FF.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/window.h"
#include "platform/runtime/object.h"
#include "link/reader/acr120_monitor.h"
#include "link/reader/acr120_records.h"

namespace brinsolate {

class ACR120 : public VOBJECT {
    DECLARE_CLASS(ACR120, VOBJECT)

    // Binds the reader library when this is the first reader of the process;
    // a missing library shows nothing here (OPEN answers FALSE, STARTMONITOR tells).
    explicit ACR120(WINDOW* owner);
    // Stops the monitor and gives a reader left open back to the library.
    ~ACR120() override;
    ACR120(const ACR120&) = delete;
    ACR120& operator=(const ACR120&) = delete;

    // Opens the reader on the port (closing it first when open) and resets it.
    virtual bool OPEN(int16_t port);
    virtual std::shared_ptr<ACR120STATUS> GETSTATUS();
    // Selects the card on the reader; only a Mifare 1K card is accepted.
    virtual bool SELECTCARD();
    // Reads a block with the session's card key. No object when the card was
    // refused; a record with empty CDATA when the login or the read failed.
    virtual std::shared_ptr<ACR120READ> READ(uint8_t sector, uint8_t block);
    // Writes a block with the session's card key. Data shorter than 16 bytes
    // is padded with zero bytes, longer data cut to 16.
    virtual std::shared_ptr<ACR120WRITE> WRITE(uint8_t sector, uint8_t block, const std::string& data);
    virtual std::shared_ptr<ACR120WRITE> WRITEEX(const std::string& key, uint8_t sector, uint8_t block,
                                                 const std::string& data);
    // WRITE onto the card whose serial ("XX XX XX XX") is `serial` only, checked
    // in the selection the write itself makes: another card on the reader
    // is left unwritten, silently, and the record carries its serial with
    // LSTATUS FALSE.
    std::shared_ptr<ACR120WRITE> WriteOnCard(const std::string& serial, uint8_t sector, uint8_t block,
                                             const std::string& data);
    // Rewrites the sector trailer: key A = newKey (exactly 6 characters),
    // transport access bytes FF 07 80 69, key B = six FF; logs in with oldKey.
    virtual bool WRITEKEY(uint8_t sector, const std::string& oldKey, const std::string& newKey);
    // TRUE when the card on the reader opens `sector` with key A = `key`;
    // nothing is shown either way. It selects the card as SELECTCARD does,
    // so SERIALNUMBER is then the serial of the card checked.
    bool KeyOpensSector(uint8_t sector, const std::string& key);
    virtual std::string ERRORTEXT(int16_t code) const;

    void CLOSE();
    // Starts the thread that waits for a card. FALSE when a monitor runs
    // already, or when it cannot start (shown in an error box). The card
    // this reader selected last is handled: the monitor reports it again
    // only once it has left the reader, or another card lies there.
    bool STARTMONITOR();
    void STOPMONITOR();
    void AXIT();

    // The serial of the last selected card, "XX XX XX XX" (every card call
    // selects the card: SELECTCARD, READ, the writes, KeyOpensSector); empty
    // after a failed selection.
    const std::string& SERIALNUMBER() const { return serial_; }
    std::string SERIALNUMBERTRIM() const { return SerialWithoutBlanks(serial_); }
    // Each stops the monitor first.
    void OWNER(WINDOW* owner);
    void OWNERMONITOR(WINDOW* ownerMonitor);

private:
    enum class SectorAccess { CardRefused, OtherCard, LoginFailed, LoggedIn };
    // Checks the key, selects the card and logs in to the sector with key A;
    // each failure is shown. A card whose serial is not `serial` (when that
    // is given) is not logged in to, and nothing is shown for it.
    SectorAccess OpenSector(const std::string& key, uint8_t sector, const std::string& serial = {});
    // WRITEEX, onto the card with `serial` only when it is not empty.
    std::shared_ptr<ACR120WRITE> WriteBlock(const std::string& key, const std::string& serial, uint8_t sector,
                                            uint8_t block, const std::string& data);
    // ACR120_Select, nothing shown: a card it finds is handled (STARTMONITOR),
    // and serial_ becomes its serial, or stays empty for any card but a Mifare 1K.
    int16_t SelectTag();
    // The result of a card call; "No Tag" tells that the handled card has left.
    int16_t Seen(int16_t result);
    void ShowError(const std::string& text) const;
    bool IsOpen() const { return handle_ >= 0; }

    WINDOW* owner_;
    WINDOW* ownerMonitor_ = nullptr;
    int16_t handle_ = -1;
    std::string serial_;
    Acr120Monitor monitor_;
};

}  // namespace brinsolate
