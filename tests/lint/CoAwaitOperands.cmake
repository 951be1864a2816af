# g++ 12 destroys temporaries made inside a co_await expression twice, so a lambda (or a WaitUntil/WaitWhile
# built in place) there frees what it captured while the sequence still uses it. Name the awaitable first:
#     engine::WaitUntil ready{[answer] { return answer->done; }};
#     co_await ready;
set(found "")
foreach(layer engine world props platform_client services app questions templates accounts dashboard backend tests)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.h)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "co_await")
    foreach(line ${lines})
      if(line MATCHES "co_await[ \t]+(engine::)?(WaitUntil|WaitWhile)[ \t]*[{(]" OR line MATCHES "co_await[^;]*\\[[^]]*\\][ \t]*[({]")
        file(RELATIVE_PATH rel ${ROOT} ${f})
        string(STRIP "${line}" line)
        string(APPEND found "${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "A temporary with a lambda inside co_await (destroyed twice by g++ 12); name the awaitable first:\n${found}")
endif()
