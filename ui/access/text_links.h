#pragma once
// The links of a read-only text (the help) for a screen reader. Qt offers
// the text of a QTextBrowser line by line, but its links are only formatted
// text to assistive technology: Tab selects one and tells it nothing. Here
// each link becomes an object of its own, role "link", named by its text and
// listed under the browser's viewport. Tab to a link tells the screen
// reader that the link is focused; a move of the caret after it is the
// text's again, whose line the screen reader then reads.

class QTextBrowser;

namespace zemrik {

// From now on, and for every text the browser is given later.
void DescribeLinks(QTextBrowser* browser);

}  // namespace zemrik
