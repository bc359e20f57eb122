/*
 * Copies files between the module's memory and the page's `mafiaStorage` through small JavaScript
 * functions that work on pointers and sizes. Loading takes the count, then for each index asks a
 * size, makes room for it and has the page fill it; a change goes the other way, sliced out of the
 * heap and answered with 1 or 0. File names cross as zero-ended UTF-8 text, contents as counted
 * bytes.
 */
#include "bindings/PageStore.h"

#include <emscripten/emscripten.h>

// The page's store works in bytes: a file's text is handed over as it is, never as UTF-8 text
// that the journal's binary records would not survive.
EM_JS(int, mafia_store_count, (), { return Module.mafiaStorage.names().length; })
EM_JS(int, mafia_store_name_size, (int index),
      { return lengthBytesUTF8(Module.mafiaStorage.names()[index]); })
EM_JS(void, mafia_store_name, (int index, char* out, int room),
      { stringToUTF8(Module.mafiaStorage.names()[index], out, room); })
EM_JS(int, mafia_store_size, (int index),
      { return Module.mafiaStorage.get(Module.mafiaStorage.names()[index]).length; })
EM_JS(void, mafia_store_bytes, (int index, char* out),
      { HEAPU8.set(Module.mafiaStorage.get(Module.mafiaStorage.names()[index]), out); })
EM_JS(int, mafia_store_put, (const char* name, const char* bytes, int size), {
    return Module.mafiaStorage.put(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
})
EM_JS(int, mafia_store_append, (const char* name, const char* bytes, int size), {
    return Module.mafiaStorage.append(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1
                                                                                             : 0;
})
EM_JS(int, mafia_store_rename, (const char* from, const char* to),
      { return Module.mafiaStorage.rename(UTF8ToString(from), UTF8ToString(to)) ? 1 : 0; })

namespace mafia {

std::map<std::string, std::string> PageStore::Load() {
    std::map<std::string, std::string> files;
    const int count = mafia_store_count();
    // The page looks its names up anew at each call, so an index stands for one file only while
    // the store is unchanged; nothing in this loop changes it.
    for (int i = 0; i < count; ++i) {
        // The size leaves out the ending zero, which stringToUTF8 also writes within the room it
        // is given: "mafia.save" counts 10, so 11 bytes are made and the last is dropped below.
        // With room for 10 the name would lose its last letter.
        std::string name(static_cast<std::size_t>(mafia_store_name_size(i)) + 1, '\0');
        mafia_store_name(i, name.data(), static_cast<int>(name.size()));
        name.pop_back();
        // No extra byte here: the copy goes by length, so zeros inside a file survive and an empty
        // file still gets its entry.
        std::string bytes(static_cast<std::size_t>(mafia_store_size(i)), '\0');
        mafia_store_bytes(i, bytes.data());
        files[name] = std::move(bytes);
    }
    return files;
}

bool PageStore::Put(const std::string& fileName, const std::string& bytes) {
    // The slice made on the page's side is a copy, so `bytes` may change or go once this returns.
    return mafia_store_put(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

bool PageStore::Append(const std::string& fileName, const std::string& bytes) {
    return mafia_store_append(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

bool PageStore::Rename(const std::string& from, const std::string& to) {
    return mafia_store_rename(from.c_str(), to.c_str()) != 0;
}

}  // namespace mafia
