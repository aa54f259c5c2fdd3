/*
 * Wraps the payment-type pages: list all, fetch one, save one and delete one. Every row or record
 * passes through PaymentTypeId, which reads "id" as a whole unsigned 32-bit number. An unreadable
 * id refuses the whole answer rather than giving a number taken from part of it. WithReadableId
 * applies that check to single-record answers. SavePaymentType adds a further check that the saved
 * id is not 0. Save and delete post to the same edit page and are told apart by "oper".
 */
#include "link/server/pages/payment_types.h"

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"
#include "link/server/answer_numbers.h"
#include "link/server/page_request.h"

namespace brinsolate {

constexpr const char* kPaymentTypeEditPage = "/jsphp/luntipedit.php";

namespace {

// The record of an answer whose "id" reads whole; else the refusal.
Answer<std::shared_ptr<JSONOBJECT>> WithReadableId(Answer<std::shared_ptr<JSONOBJECT>> record) {
    // Only Ok answers are checked; a failed root passes through with its own kind and text.
    if (record.Ok() && !PaymentTypeId(*record.value))
        return {AnswerKind::Refused, nullptr, InvalidPaymentTypeIdText(*record.value)};
    return record;
}

}  // namespace

std::optional<std::uint32_t> PaymentTypeId(const JSONOBJECT& record) { return AsUint32(JsonWholeNumber(record, "id")); }

std::string InvalidPaymentTypeIdText(const JSONOBJECT& record) {
    return InvalidAnswerText("payment type id", JsonAsWritten(record, "id"));
}

std::string PaymentTypeRowRefusal(const JSONOBJECT& row) {
    if (!PaymentTypeId(row)) return InvalidPaymentTypeIdText(row);
    // The first of "inputoleh" and "ubaholeh" that is not a whole number gives the refusal; their
    // values are not kept.
    for (const char* user : {"inputoleh", "ubaholeh"})
        if (!JsonWholeNumber(row, user)) return InvalidAnswerText("user id", JsonAsWritten(row, user));
    return {};
}

Answer<std::vector<PaymentType>> PaymentTypes(PageLink& link) {
    const Answer<std::shared_ptr<JSONOBJECT>> root = JsonRootOf(PostPage(link, "/jsphp/luntiplistall.php"));
    if (!root.Ok()) return root.With(std::vector<PaymentType>{});
    std::vector<PaymentType> types;
    const auto rowsValue = root.value->GETJSONVALUE("rows");
    const auto rows = rowsValue ? rowsValue->VALASARRAY() : nullptr;
    // A missing or non-array "rows" gives Ok with an empty list, and elements that are not objects
    // are skipped.
    if (rows)
        for (const JsonValueRef& element : rows->AVALUES())
            if (const auto row = element ? element->VALASOBJECT() : nullptr) {
                const std::optional<std::uint32_t> id = PaymentTypeId(*row);
                // One bad id refuses the whole list and drops the types already read.
                if (!id) return {AnswerKind::Refused, {}, InvalidPaymentTypeIdText(*row)};
                // PaymentType declares name before id, so the braces fill name from "lunastipe"
                // and id second.
                types.push_back({row->GETSTRING("lunastipe"), *id});
            }
    return {AnswerKind::Ok, std::move(types), {}};
}

Answer<std::shared_ptr<JSONOBJECT>> FindPaymentType(PageLink& link, std::uint32_t id) {
    return WithReadableId(JsonRootOf(PostPage(link, "/jsphp/luntipcari.php", {{"id", Value(id)}})));
}

Answer<std::shared_ptr<JSONOBJECT>> SavePaymentType(PageLink& link, bool isNew, std::uint32_t id, bool hide,
                                                    const std::string& name) {
    const HttpAnswer answer = PostPage(link, kPaymentTypeEditPage,
                                       {{"oper", Value(isNew ? "add" : "edit")},
                                        {"id", Value(id)},
                                        {"hide", Value(hide)},
                                        {"lunastipe", Value(name)}});
    Answer<std::shared_ptr<JSONOBJECT>> record = WithReadableId(JsonRootOf(answer));
    // Comparing the optional with 0u is true only when an id was read and is 0, which means the
    // server kept nothing.
    if (record.Ok() && PaymentTypeId(*record.value) == 0u) {
        const std::string message = record.value->GETSTRING("message");
        // The server's "message" is preferred; when it is empty, the raw answer text is shown
        // instead.
        return {AnswerKind::Refused, nullptr, message.empty() ? answer.text : message};
    }
    return record;
}

Answer<Done> DeletePaymentType(PageLink& link, std::uint32_t id) {
    // Delete answers an "Ok:" text rather than JSON, so it goes through OkValuesOf instead of
    // JsonRootOf.
    return OkValuesOf(PostPage(link, kPaymentTypeEditPage, {{"oper", Value("del")}, {"id", Value(id)}})).With(Done{});
}

}  // namespace brinsolate
