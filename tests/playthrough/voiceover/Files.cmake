# Fails unless the file PRESENT exists and the file ABSENT does not.
if(NOT EXISTS "${PRESENT}")
  message(FATAL_ERROR "missing: ${PRESENT}")
endif()
if(EXISTS "${ABSENT}")
  message(FATAL_ERROR "still there: ${ABSENT}")
endif()
