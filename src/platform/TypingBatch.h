#pragma once
#include <functional>

// What the user enters into a text box in one go: one key, one paste, one composed text.
// The box feeds such an entry to its key filter one character at a time; a filter that
// refuses characters for a reason the user should hear about would otherwise speak once per
// character. It rather asks for one action at the end of the entry, which the outermost open
// batch runs when it closes.
//
//   {
//       clsTypingBatch batch;          // the box takes a paste of "Küche Entrée"
//       filter('K'); filter('ü');     // 'ü' refused: the filter asks for a word at the end
//       ...          filter('é');     // refused too: the word asked for already covers it
//   }                                  // batch closed: the word is said once, naming both
//
// An action asked for while no batch is open runs at once.
class clsTypingBatch {
  public:
    clsTypingBatch();
    ~clsTypingBatch();
    clsTypingBatch(const clsTypingBatch&) = delete;
    clsTypingBatch& operator=(const clsTypingBatch&) = delete;

    // Runs action when the outermost open batch closes, or now when none is open. Actions
    // asked for in one batch run in the order they were asked for.
    static void AtEnd(std::function<void()> action);
};
