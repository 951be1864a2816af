#pragma once
#include "platform_client/transport/JsonHelper.h"

#include "engine/core/Event.h"

#include <string>

// A failure carried out of the client without throwing. Messages never hold a secret.
class TovanaError {
public:
    TovanaError(std::string message, std::string details, std::string stackTrace, bool isError);

    const std::string& GetErrorMessage() const { return errorMessage_; }
    void SetErrorMessage(std::string v) { errorMessage_ = std::move(v); }
    const std::string& GetErrorDetails() const { return errorDetails_; }
    void SetErrorDetails(std::string v) { errorDetails_ = std::move(v); }
    // Where it was raised; may be empty.
    const std::string& GetErrorStackTrace() const { return errorStackTrace_; }
    void SetErrorStackTrace(std::string v) { errorStackTrace_ = std::move(v); }

    // Set for an unexpected failure, clear for an expected condition (no internet, a rejected login).
    bool IsError = false;

    // Raised with every record; the error view subscribes. A handler that throws is logged and the rest
    // still run.
    static inline engine::Event<const TovanaError&> TovanaErrorEvent;

    // Builds a record and raises the event; with no handler the record is dropped.
    static void ThrowTovanaError(const std::string& message, const std::string& details, const std::string& trace,
                                 bool isError);
    // As above with the details taken from a table: "Hashtable is null." for a null table, else the table's
    // JSON text, or "key: value. " per entry when the table cannot be written as JSON.
    static void ThrowTovanaError(const std::string& message, const Hashtable* detailsTable, const std::string& trace,
                                 bool isError);
    // The details text of a table, as above.
    static std::string DetailsOf(const Hashtable* detailsTable);

private:
    std::string errorMessage_;
    std::string errorDetails_;
    std::string errorStackTrace_;
};
