#include "members/payment_types/payment_type_requests.h"

#include "core/boxes/message_boxes.h"
#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "platform/gui/pointer.h"
#include "platform/gui/window.h"
#include "session/server/answer_kind.h"
#include "session/startup/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

std::string PostPaymentTypeRequest(WINDOW& owner, const PaymentTypeFields& fields, std::string_view path) {
    owner.POINTER(POINTER(POINTER::kBusy));
    WINTUNGGU wait;
    const bool shown = wait.INIT(&owner);
    if (shown) wait.SHOW();
    QZHTTP& session = Session();
    session.DATARESET();
    for (const auto& [name, value] : fields) session.DATAADD(name, value);
    std::string answer = session.GETDOCUMENT(path);
    if (shown) wait.ENDDIALOG();
    return answer;
}

std::shared_ptr<JSONOBJECT> PaymentTypeAnswerObject(WINDOW& owner, const std::string& answer) {
    if (!IsJsonAnswer(answer)) {
        BOXERROR(&owner, answer);
        return nullptr;
    }
    JSONPARSER parser;
    parser.LOADFROMSTRING(answer);
    if (!parser.CERRMSG.empty()) {
        BOXERROR(&owner, parser.CERRMSG + "\r\n" + answer);
        return nullptr;
    }
    return parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
}

std::shared_ptr<JSONOBJECT> GETRECORDLUNTIP(WINDOW& window, uint32_t id) {
    const std::string answer = PostPaymentTypeRequest(window, {{"id", Value(id)}}, "/jsphp/luntipcari.php");
    std::shared_ptr<JSONOBJECT> record = PaymentTypeAnswerObject(window, answer);
    if (record && record->GETDWORD("id") > 0) return record;
    window.POINTER(POINTER(POINTER::kArrow));
    return nullptr;
}

}  // namespace brinsolate
