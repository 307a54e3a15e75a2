#pragma once
// The links of a read-only text (the help) for a screen reader. Qt offers
// the text of a QTextBrowser line by line, but its links are only formatted
// text to assistive technology: Tab selects one and tells it nothing. Here
// each link becomes an object of its own, role "link", named by its text and
// listed under the browser's viewport. Tab to a link gives it the screen
// reader's focus; a key that moves the caret off it gives the focus back to
// the text and then, a moment later, moves the caret, so that the screen
// reader reads the line the caret comes to.

class QTextBrowser;

namespace zemrik {

// From now on, and for every text the browser is given later.
void DescribeLinks(QTextBrowser* browser);

}  // namespace zemrik
