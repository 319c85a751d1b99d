# The system's libraries, each as a target Lib::<name>. All come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(tessary_pkg_config name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Lib::${name} ALIAS PkgConfig::${name})
endfunction()

tessary_pkg_config(Bullet bullet)
tessary_pkg_config(Crypto openssl)
tessary_pkg_config(Curl libcurl)
tessary_pkg_config(Fmt fmt)
tessary_pkg_config(FreeType freetype2)
tessary_pkg_config(Gles glesv2)
tessary_pkg_config(HttpServer cpp-httplib)
tessary_pkg_config(Ping liboping)
tessary_pkg_config(Protobuf protobuf)
tessary_pkg_config(Sdl sdl2)
tessary_pkg_config(SimdJson simdjson)
tessary_pkg_config(Sound openal sndfile)
tessary_pkg_config(Spreadsheet xlsxwriter)
tessary_pkg_config(Stb stb)
tessary_pkg_config(Zip libzip zlib)

add_library(Lib::Recast INTERFACE IMPORTED)
target_link_libraries(Lib::Recast INTERFACE DetourCrowd Detour Recast)

# LuaJIT and its C modules are linked in: every call of a binding makes several calls of Lua's C API, and each one
# costs about twice as much across the border of a shared library.
pkg_check_modules(LuaJit REQUIRED QUIET luajit)
find_library(LUAJIT_ARCHIVE libluajit-5.1.a REQUIRED)
add_library(Lib::LuaJit STATIC IMPORTED GLOBAL)
set_target_properties(Lib::LuaJit PROPERTIES IMPORTED_LOCATION ${LUAJIT_ARCHIVE}
                                             INTERFACE_INCLUDE_DIRECTORIES "${LuaJit_INCLUDE_DIRS}")
target_link_libraries(Lib::LuaJit INTERFACE m ${CMAKE_DL_LIBS})

add_library(Lib::LuaModules INTERFACE IMPORTED)
foreach(module lpeg socket mime cjson)
    find_library(LUA_MODULE_${module} liblua5.1-${module}.a REQUIRED)
    target_link_libraries(Lib::LuaModules INTERFACE ${LUA_MODULE_${module}})
endforeach()
target_link_libraries(Lib::LuaModules INTERFACE Lib::LuaJit)
