/*
 * Turns a failure into a record and hands it to the subscribers of an event instead of throwing a
 * C++ exception. Both ThrowTovanaError forms meet in the one that raises the event; the table form
 * first turns its table into text through DetailsOf.
 */
#include "platform_client/transport/TovanaError.h"

TovanaError::TovanaError(std::string message, std::string details, std::string stackTrace, bool isError)
    : IsError(isError),
      errorMessage_(std::move(message)),
      errorDetails_(std::move(details)),
      errorStackTrace_(std::move(stackTrace)) {}

void TovanaError::ThrowTovanaError(const std::string& message, const std::string& details, const std::string& trace,
                                   bool isError) {
    // The record is a local object passed by reference, so a handler that needs it after returning
    // must copy it.
    TovanaError error(message, details, trace, isError);
    TovanaErrorEvent.Raise(error);
}

void TovanaError::ThrowTovanaError(const std::string& message, const Hashtable* detailsTable,
                                   const std::string& trace, bool isError) {
    ThrowTovanaError(message, DetailsOf(detailsTable), trace, isError);
}

std::string TovanaError::DetailsOf(const Hashtable* detailsTable) {
    if (!detailsTable) return "Hashtable is null.";
    try {
        return LegacyJson::Encode(*detailsTable);
    } catch (const nlohmann::json::exception&) {
        // Fallback for a table the encoder rejects: {"code": 5, "msg": "x"} becomes "code: 5. msg:
        // x. ". Strings are copied without quotes, and other values are dumped with invalid UTF-8
        // replaced, so that this dump does not throw over the same bytes. A table that is not an
        // object gives an empty text.
        std::string text;
        if (detailsTable->is_object()) {
            for (auto it = detailsTable->begin(); it != detailsTable->end(); ++it) {
                const OrderedJson& v = it.value();
                text += it.key() + ": " +
                        (v.is_string() ? v.get<std::string>()
                                       : v.dump(-1, ' ', false, OrderedJson::error_handler_t::replace)) +
                        ". ";
            }
        }
        return text;
    }
}
