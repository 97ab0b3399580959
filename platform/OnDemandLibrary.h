#pragma once
// Libraries that the program opens the first time one of their functions is
// called instead of at start: the program's own definitions of those
// functions forward to the library, each looking its function up once.
// The definitions are hidden (#pragma GCC visibility push(hidden) around
// them): the program exports its symbols to the session library, and an
// exported forwarder would take the place of the real function for every
// other library of the process that calls it.

#include <dlfcn.h>

namespace zplat {

// The libraries opened on demand, by the names the loader knows them by
// (the runtime packages of the -dev packages the set-up installs).
inline constexpr char kCurlLibrary[] = "libcurl.so.4";
inline constexpr char kMariaDbLibrary[] = "libmariadb.so.3";
inline constexpr char kCryptoLibrary[] = "libcrypto.so.3";
inline constexpr char kFreeXlLibrary[] = "libfreexl.so.1";

// The function `name` of the library `soname`, opened on the first call (the
// loader keeps one copy whoever opens it); null when either is missing.
template <typename Fn>
Fn onDemandFunction(const char* soname, const char* name)
{
    void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    return lib ? reinterpret_cast<Fn>(dlsym(lib, name)) : nullptr;
}

}  // namespace zplat

// Inside a forwarding definition: `real`, the library's own function of the
// same name.
#define ZPLAT_ON_DEMAND(soname, name) \
    static const auto real = zplat::onDemandFunction<decltype(&(name))>(soname, #name)
