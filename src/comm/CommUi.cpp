#include "comm/CommUi.h"

typCommUi& gfn_CommUi() {
    static typCommUi ui;
    return ui;
}
