#pragma once
// The runtime's error model: a refused property value, a missing file, an overflow or a cancelled
// dialog raises one exception type carrying the classic error number. Handlers decide how far it goes.
#include <QString>
#include <stdexcept>

namespace kv {

enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrPermissionDenied = 70,
    ErrPathAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectMissing = 91,
    ErrInvalidProperty = 380,
    ErrInvalidPicture = 481,
    ErrCancel = 32755,
};

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number, const QString& what = {});
    int number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void raiseError(int number, const QString& what = {});

}  // namespace kv
