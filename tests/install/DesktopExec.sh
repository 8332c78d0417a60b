# Sourced by the install tests: the command a desktop runs for a desktop entry, as a file manager
# builds it when a user opens a file with the entry's program. The Exec= value is split into
# words as the desktop entry rules say (double quotes hold a word with spaces; inside them a
# backslash takes the next character as it is), and its field codes are replaced: %f and %F by
# the file's path, %u and %U by its file: URL, %i by "--icon" and the entry's Icon, %c by its
# Name, %k by the entry's own path, %% by %; the old codes %d %D %n %N %v %m give nothing. An
# Exec= line without a file code gets no file, as a launcher that keeps to the rules starts it.
#
#   Exec=Teron %f      FILE /tmp/a b.md2   ->  Teron "/tmp/a b.md2"
#   Exec=Teron         FILE /tmp/a.md2     ->  Teron
#   Exec=Teron %u      FILE /tmp/a b.md2   ->  Teron file:///tmp/a%20b.md2
#
# desktop_exec ENTRY [FILE] fills the array exec_words, or names what is wrong and returns 1.

# The file: URL of an absolute path, each byte outside the unreserved set percent-encoded.
file_url() {
  local LC_ALL=C path=$1 url=file:// c i
  for ((i = 0; i < ${#path}; i++)); do
    c=${path:i:1}
    case $c in
      [A-Za-z0-9/._~-]) url+=$c ;;
      *) url+=$(printf '%%%02X' "'$c") ;;
    esac
  done
  printf '%s\n' "$url"
}

# The value of KEY in the [Desktop Entry] group of ENTRY.
desktop_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

desktop_exec() {
  local entry=$1 file=${2-} line words=() word="" started=0 quoted=0 c i percents=%%
  exec_words=()
  line=$(desktop_key "$entry" Exec)
  [ -n "$line" ] || { echo "$entry has no Exec= line" >&2; return 1; }
  for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if ((quoted)); then
      case $c in
        '\') i=$((i + 1)); word+=${line:i:1} ;;
        '"') quoted=0 ;;
        *) word+=$c ;;
      esac
    else
      case $c in
        '"') quoted=1; started=1 ;;
        ' ') if ((started)); then words+=("$word"); fi; word=""; started=0 ;;
        *) word+=$c; started=1 ;;
      esac
    fi
  done
  ((quoted)) && { echo "$entry: Exec=$line leaves a quote open" >&2; return 1; }
  ((started)) && words+=("$word")
  for word in "${words[@]}"; do
    case $word in
      %f | %F) [ -z "$file" ] || exec_words+=("$file") ;;
      %u | %U) [ -z "$file" ] || exec_words+=("$(file_url "$file")") ;;
      %i) exec_words+=(--icon "$(desktop_key "$entry" Icon)") ;;
      %c) exec_words+=("$(desktop_key "$entry" Name)") ;;
      %k) exec_words+=("$entry") ;;
      %d | %D | %n | %N | %v | %m) ;;
      *)
        [[ $word =~ ^([^%]|%%)*$ ]] || { echo "$entry: Exec=$line has a field code inside the word $word" >&2; return 1; }
        exec_words+=("${word//"$percents"/%}") ;;
    esac
  done
  [ "${#exec_words[@]}" -gt 0 ] || { echo "$entry: Exec=$line names no program" >&2; return 1; }
}
