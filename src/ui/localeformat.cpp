/*
 * Builds the number format from the system locale's decimal separator.
 */
#include "ui/localeformat.h"

#include <QLocale>

namespace orrinth {

NumFormat localeFormat() {
    return NumFormat{QLocale::system().decimalPoint().toUtf8().toStdString()};
}

}  // namespace orrinth
