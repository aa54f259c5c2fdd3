// The payment-type pages.
//
// "/jsphp/luntiplistall.php": no fields; answer {"rows": [{"lunastipe", "id"}, ...]}.
// "/jsphp/luntipcari.php": request "id"; answer the type's object.
// "/jsphp/luntipedit.php": request "oper" ("add", "edit" or "del"), "id",
// and for add and edit "hide" and "lunastipe"; answer the type's object as
// saved (add, edit) or "Ok:" (del).
// Any of them may answer a text instead.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/server/answer.h"

namespace brinsolate {

class JSONOBJECT;
class PageLink;

struct PaymentType {
    std::string name;
    std::uint32_t id = 0;
};

// The "id" of a type's row or record read whole (answer_numbers.h); nothing
// when it is unreadable, and the box that refuses its answer. An id read
// from the digits it begins with would edit or book another type.
std::optional<std::uint32_t> PaymentTypeId(const JSONOBJECT& record);
std::string InvalidPaymentTypeIdText(const JSONOBJECT& record);
// Why a row of the types' list cannot be shown, or "" when it can: its id,
// and the ids of the users who entered and last changed it ("inputoleh",
// "ubaholeh"), each read whole.
std::string PaymentTypeRowRefusal(const JSONOBJECT& row);

// Every type of "rows", in order (rows that are no object are left out);
// none when the answer has no "rows". Refused when an id is unreadable.
Answer<std::vector<PaymentType>> PaymentTypes(PageLink& link);

// The server's record of type `id` (its "id" is 0 when there is none);
// refused when its id is unreadable.
Answer<std::shared_ptr<JSONOBJECT>> FindPaymentType(PageLink& link, std::uint32_t id);

// The record as saved; refused when the server kept nothing (its "id" 0),
// with its "message", or the whole answer when it gives none.
Answer<std::shared_ptr<JSONOBJECT>> SavePaymentType(PageLink& link, bool isNew, std::uint32_t id, bool hide,
                                                    const std::string& name);

Answer<Done> DeletePaymentType(PageLink& link, std::uint32_t id);

}  // namespace brinsolate
