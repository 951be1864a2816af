// Leak checks under AddressSanitizer: the desktop's libraries keep caches for the life of the process (fonts,
// the JavaScript engine's heap), which the checker at exit reports as leaks. Only allocations made inside those
// libraries are let through; everything allocated by our code is still checked. The window toolkits' lists of
// child windows come from libraries built without frame pointers, so only the X call itself names them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libjavascriptcoregtk-4.1.so\n"
           "leak:XQueryTree\n";
}
