#pragma once
// The links of a read-only text (the help) for a screen reader. Qt offers
// the text of a QTextBrowser line by line, but its links are only formatted
// text to assistive technology: Tab selects one and tells it nothing. Here
// each link becomes an object of its own, role "link", named by its text and
// listed under the browser's viewport. Tab to a link gives it the screen
// reader's focus; a key that moves the caret off it gives the focus back to
// the text and then, a moment later, moves the caret, so that the screen
// reader reads the line the caret comes to.
//
// A link to a section of the same text takes the caret there, to the
// section's heading, and has `say` tell the heading: the reading goes on from
// the section, not from where the link was or from the top.

#include <QString>
#include <functional>

class QTextBrowser;

namespace zemrik {

// From now on, and for every text the browser is given later.
void DescribeLinks(QTextBrowser* browser, std::function<void(const QString&)> say = {});

}  // namespace zemrik
