"""Reads and writes GUI input files as items, for the benchmark generators.

A file is its header (the five lines before the item count) and its items: a
menu is its name, version and columns (each a name and its value texts, one per
row); an option is its name and its value. `scaled` makes a table of n rows from
a menu's rows: each column either cycles through the menu's own values or takes
its text for row i from a function.
"""


class Menu:
    def __init__(self, name, columns, version=1):
        self.name = name
        self.version = version
        self.columns = columns  # list of [column name, list of value texts]

    def rows(self):
        return len(self.columns[0][1]) if self.columns else 0

    def text(self):
        parts = ["***** MENU *****\n", self.name, "\n",
                 "%d %d %d\n" % (self.rows() + 1, len(self.columns), self.version)]
        for column, values in self.columns:
            assert len(values) == self.rows(), (self.name, column)
            parts.append(column + "\n")
            parts.append("".join(v + "\n" for v in values))
        return "".join(parts)

    def scaled(self, n, **by_column):
        """A copy of n rows: columns named in by_column (their names with blanks,
        dots and other signs as underscores, or given through a dict under the
        key `columns`) take fn(i) for row i = 0 .. n-1; the others cycle through
        this menu's values."""
        named = dict(by_column.pop("columns", {}))
        for key, fn in by_column.items():
            named[key] = fn
        columns = []
        for column, values in self.columns:
            fn = named.get(column) or named.get(_key(column))
            if fn is not None:
                columns.append([column, [fn(i) for i in range(n)]])
            else:
                assert values, (self.name, column)
                columns.append([column, [values[i % len(values)] for i in range(n)]])
        return Menu(self.name, columns, self.version)


class Option:
    def __init__(self, name, value, counts="2 1"):
        self.name = name
        self.value = value
        self.counts = counts

    def text(self):
        return "***** OPTION *****\n%s\n%s\n%s\n" % (self.name, self.counts, self.value)


def _key(column):
    return "".join(c if c.isalnum() else "_" for c in column).strip("_")


class GuiFile:
    def __init__(self, header, items):
        self.header = header  # five lines, without line ends
        self.items = items

    def menu(self, name, version=None):
        for item in self.items:
            if isinstance(item, Menu) and item.name == name and (version is None or
                                                                 item.version == version):
                return item
        raise KeyError(name)

    def replace(self, menu):
        """Puts menu in place of the first menu of its name (appended when none)."""
        for k, item in enumerate(self.items):
            if isinstance(item, Menu) and item.name == menu.name:
                self.items[k] = menu
                return
        self.items.append(menu)

    def text(self):
        return "".join(line + "\n" for line in self.header) + "%d\n" % len(self.items) + \
            "".join(item.text() for item in self.items)

    def write(self, path):
        with open(path, "w", newline="\n") as out:
            out.write(self.text())


def read(path):
    with open(path, newline="") as f:
        lines = f.read().split("\n")
    lines = [l[:-1] if l.endswith("\r") else l for l in lines]
    header = lines[:5]
    count = int(lines[5].split()[0])
    at = 6
    items = []
    for _ in range(count):
        marker = lines[at]
        name = lines[at + 1]
        counts = [int(x) for x in lines[at + 2].split()]
        at += 3
        if "OPTION" in marker:  # one value line, whatever the counts say
            items.append(Option(name, lines[at], lines[at - 1]))
            at += 1
            continue
        rows, cols = counts[0] - 1, counts[1]
        version = counts[2] if len(counts) > 2 else 1
        columns = []
        for _ in range(cols):
            columns.append([lines[at], lines[at + 1:at + 1 + rows]])
            at += 1 + rows
        items.append(Menu(name, columns, version))
    return GuiFile(header, items)
