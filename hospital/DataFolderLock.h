#pragma once

#include <string>

// One app at a time on a data folder: an exclusive lock on "<folder>/hospital.lock", held for the life of the
// object (the system lets it go when the process ends, however it ends). The file holds the process id of its
// holder; its descriptor is closed on exec, so no process the app starts keeps the folder locked.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "hospital.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder` (which must exist); false with the reason in `error` when another process
    // holds it ("in use by another hospital (process N)") or the file cannot be made.
    bool Take(const std::string& folder, std::string& error);

private:
    int fd_ = -1;
};
