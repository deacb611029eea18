# A new user can find the first login: the README and the manual give the administrator's access
# code that the program accepts (read from its source) and say where to type it.
#   cmake -DROOT=<checkout> -P first-login.cmake
file(READ "${ROOT}/shell/core/login/UserLogin.h" header)
if(NOT header MATCHES "kCodigoAcesso = \"([0-9]+)\"")
  message(FATAL_ERROR "no access code in UserLogin.h")
endif()
set(code "${CMAKE_MATCH_1}")
foreach(doc README.md resources/manual/zuno.html)
  file(READ "${ROOT}/${doc}" text)
  foreach(word "${code}" "Inspeção Sensitiva" "Senha")
    string(FIND "${text}" "${word}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${doc} does not tell the first login: '${word}' is missing")
    endif()
  endforeach()
endforeach()
