#pragma once
// Reading a file whole and replacing it safely: the file system calls, nothing of the format.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "converter/core/Errors.h"

// A failed read or replace; the message is the system's reason, in English.
class EFileError : public Exception { using Exception::Exception; };

// Whether a regular file stands at path, after following symbolic links.
bool IsRegularFile(const QString &path);

// The bytes of a regular file. What is no regular file is refused without reading from it (a
// FIFO does not block), and the size is checked on the open file, so that neither an endless
// device nor a file beyond a QByteArray is read into memory.
QByteArray ReadRegularFile(const QString &path);

// Writes the bytes as the new content of the file at path. Symbolic links are followed, each
// relative to the folder of the link that names it, and stay; a target that is no regular file
// is refused. The new file is made unnamed in the target's folder and private to its maker, gets
// the old file's owner, group and mode where the system allows, is written and synced, and only
// then named and renamed over the target; the folder is synced after. So no one who cannot read
// the old file can open the new one, and a save that fails or is killed leaves the old file or the
// new one, never a mix. Where the file system has no unnamed files, the new file is made under a
// name private to its maker from the start. A save killed while its file has a name leaves that
// file (the target's name, a dot, 16 hex digits and ".tmp"), which the next save removes.
void ReplaceFile(const QString &path, QByteArrayView bytes);
