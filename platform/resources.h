#pragma once
// Resources built into the program, found by type and name without regard to case.

#include <QByteArray>
#include <QString>

namespace platform {

// The path of the resource `name` of type `type` (":/TYPE/NAME"), or an empty
// string when the program holds none by that type and name.
QString FindResource(const QString& type, const QString& name);

// The whole content of that resource; empty when there is none.
QByteArray LoadResource(const QString& type, const QString& name);

}  // namespace platform
