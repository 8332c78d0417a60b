#pragma once
// The entries of a drop-down list with the id behind each one, and the index the list last
// took. A dialog positions the list on a record's id and hears the user's pick through it:
//
//   entries  "none" 0, "CD" 3, "Tuner" 5      remembered index 0
//   Show(5)             index 2 (the first entry with id 5)
//   Show(7)             index 0: an id without an entry shows entry 0
//   Pick(2)             false: the same pick does nothing
//   Pick(1)             true, index 1, Id() 3
//
// No widgets: a form fills its combo from Texts() and hands its list index to Pick().
#include <cstdint>
#include <string>
#include <vector>

class clsChoiceList {
  public:
    void Clear();
    void Add(const std::string& text, int32_t id);

    int32_t Count() const { return static_cast<int32_t>(m_Ids.size()); }
    const std::vector<std::string>& Texts() const { return m_Texts; }
    // The id of entry index, 0 outside the list.
    int32_t IdAt(int32_t index) const;
    // The first entry whose id is id, 0 when there is none.
    int32_t IndexOf(int32_t id) const;

    int32_t Index() const { return m_Index; }
    int32_t Id() const { return IdAt(m_Index); }
    // Remembers the entry of id (entry 0 when unknown) and answers its index.
    int32_t Show(int32_t id);
    // The user's pick: false, changing nothing, for the remembered index or one outside the
    // list; otherwise it becomes the remembered index.
    bool Pick(int32_t index);

  private:
    std::vector<std::string> m_Texts;
    std::vector<int32_t> m_Ids;
    int32_t m_Index = 0;
};
