/*
 * Numbers event registrations from 1, since id 0 marks an invalid token, and logs handler
 * exceptions.
 */
#include "engine/core/Event.h"

#include "engine/core/Debug.h"

namespace engine::detail {

uint64_t NextEventId() {
    static uint64_t next = 1;
    return next++;
}

void LogHandlerException(const char* what) { Debug::LogError(std::string("Exception in event handler: ") + what); }

}  // namespace engine::detail
