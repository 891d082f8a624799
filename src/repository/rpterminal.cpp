/*
 * Terminal repository whose schema creation always refuses by throwing, naming the main terminal.
 */
#include "repository/rpterminal.h"

#include "core/vkexception.h"

#include <QCoreApplication>

void RPTerminal::createSchema()
{
    throw VkException(QCoreApplication::translate(
        "RPTerminal",
        "This terminal does not create or change the tables of the shared database; the main terminal does."));
}
