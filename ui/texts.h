// The fixed texts of the window and its information boxes.
#pragma once

#include <QString>
#include <QStringList>

namespace numcage {

QStringList RulesLines();
QStringList HelpLines();

QString AboutTitle();
// Lines are separated by '\n'; the text has no line break at its end.
QString AboutText();
QString CopyrightText();

// The puzzle website's page of puzzles, fixed when the program is built.
QString WebsiteAddress();

}  // namespace numcage
