// The translation unit that compiles a shared precompiled header.
