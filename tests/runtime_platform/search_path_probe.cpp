// An otherwise empty library; its one export shows that it was loaded.
extern "C" __declspec(dllexport) int SearchPathProbe() {
    return 1;
}
