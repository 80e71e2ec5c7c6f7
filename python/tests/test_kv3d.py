"""The Python package over the C++ API: results as objects, 8-bit texts, the
command, threads, process pools and a Dask cluster."""
import json
import os
import pathlib
import subprocess
import sys
import threading

import pytest

import kv3d

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLE = (ROOT / "examples" / "riser.kv3").read_bytes()
EMPTY_ANALYSIS = b"OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n0\n"


def quasi_static(job: bytes) -> bytes:
    return job.replace(b"Analysis Type\n2 1\nStatic\n", b"Analysis Type\n2 1\nQuasi-static\n")


@pytest.fixture
def jobs(tmp_path):
    def make(name: str, content: bytes) -> pathlib.Path:
        path = tmp_path / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        return path
    return make


def test_convert_gives_outputs_and_diagnostics(jobs):
    clean = jobs("riser.kv3", EXAMPLE)
    warned = jobs("warned.kv3", quasi_static(EXAMPLE))
    before = os.getcwd()
    result = kv3d.convert(clean)            # any os.PathLike
    assert os.getcwd() == before            # the caller's folder is restored
    assert result.status == 0 and result.errors == 0 and result.warnings == 0
    [key] = result.outputs
    assert key.path == str(clean.with_suffix(".KEY")) and key.written and not key.side_effect

    result = kv3d.convert(str(warned))      # or a str
    [warning] = result.outputs[0].diagnostics
    assert warning == kv3d.Diagnostic(
        "warning", "Damping", 0,
        "Quasi-Static analyses usually include damping.\nNo damping has been specified in this model")
    assert result.status == 0 and result.warnings == 1

    broken = kv3d.convert(jobs("broken.kv3", EMPTY_ANALYSIS))
    assert broken.status == 1 and broken.errors > 0
    assert all(d.severity == "error" for d in broken.outputs[0].diagnostics if d.menu != "Damping")


def test_an_input_that_cannot_be_opened_raises(tmp_path):
    with pytest.raises(kv3d.ConversionError):
        kv3d.convert(tmp_path / "none.kv3")
    assert isinstance(kv3d.__version__, str) and kv3d.__version__.count(".") == 2


def test_bytes_above_127_are_kept(jobs):
    # A title with a degree sign (one byte, 0xB0) and an e acute (0xE9).
    job = EXAMPLE.replace(b"Steel catenary riser - static installation check",
                          b"Riser at 45\xb0 - caf\xe9 deck")
    path = jobs("latin.kv3", job)
    result = kv3d.convert(path)
    assert b"Riser at 45\xb0 - caf\xe9 deck" in pathlib.Path(result.outputs[0].path).read_bytes()
    # The command's JSON is valid and decodes every byte as its Latin-1 character.
    run = subprocess.run([sys.executable, "-m", "kv3d", "--json", "-q", str(path)],
                         capture_output=True, check=False)
    assert run.returncode == 0
    document = json.loads(run.stdout.decode("ascii"))
    assert document["inputs"][0]["outputs"][0]["path"] == result.outputs[0].path


def test_message_texts_decode_every_byte(jobs):
    # A set whose member names an undefined set "B\xb0" (a degree sign): the warning
    # quotes the name, one byte that decodes to U+00B0.
    modes = (b"OBX GUI file\nKelvane-3D\n7.3\n3D\nModes\n4\n"
             b"***** MENU *****\nDefine Element Sets\n2 2 1\nSet Name\nA\nElements\nB\xb0\n"
             b"***** MENU *****\nTitle - Specify\n2 1 1\nTitle\nT\n"
             b"***** MENU *****\nRestart\n2 1 2\nRestart File Name\nr\n"
             b"***** MENU *****\nEigenpairs\n2 1 1\nNo. of Eigenpairs\n6\n")
    path = jobs("deg.md3", modes)
    result = kv3d.convert(path)
    [warning] = result.outputs[0].diagnostics
    assert warning == kv3d.Diagnostic("warning", "Define Element Sets", 0, "Set B\u00b0 is not defined.")
    for command in ([sys.executable, "-m", "kv3d"], [str(ROOT / "build" / "kv3d-convert")]):
        if not pathlib.Path(command[0]).exists():
            continue
        run = subprocess.run(command + ["--json", "-q", str(path)], capture_output=True, check=False)
        assert run.returncode == 0, run.stderr
        document = json.loads(run.stdout.decode("ascii"))
        [output] = document["inputs"][0]["outputs"]
        assert output["diagnostics"][0]["text"] == "Set B\u00b0 is not defined."


def test_the_command_behaves_like_kv3d_convert(jobs):
    clean = jobs("a/clean.kv3", EXAMPLE)
    warned = jobs("a/b/warned.kv3", quasi_static(EXAMPLE))
    broken = jobs("broken.kv3", EMPTY_ANALYSIS)
    missing = clean.parent / "missing.kv3"

    def run(*args):
        return subprocess.run([sys.executable, "-m", "kv3d", *map(str, args)], capture_output=True, text=True)

    r = run(clean)
    assert r.returncode == 0
    assert r.stdout == str(clean.with_suffix(".KEY")) + "\n"
    assert r.stderr == str(clean) + ": clean.KEY (0 errors, 0 warnings)\n"
    r = run("-v", warned)
    assert r.stderr.startswith(str(warned) + ": warned.KEY (0 errors, 1 warning)\n  warned.KEY: Damping: WARNING: ")
    assert run(broken).returncode == 1
    assert run(missing).returncode == 2
    assert run(clean, broken, missing).returncode == 2
    r = run("-q", clean.parent)             # a folder: every job below it
    assert r.stdout.splitlines() == [str(warned.with_suffix(".KEY")), str(clean.with_suffix(".KEY"))]
    assert r.stderr == ""
    assert run("--jobs", "2", clean.parent, broken).stdout == run(clean.parent, broken).stdout


def misspelt(job: bytes):
    """The job with its menu "Boundary - Constant" misspelt, and the line of its name."""
    at = job.index(b"\nBoundary - Constant\n") + 1
    return job[:at] + b"Boundary - Constnat" + job[at + 19:], job[:at].count(b"\n") + 1


def kv3d_command(*args, cwd=None):
    return subprocess.run([sys.executable, "-m", "kv3d", *map(str, args)], capture_output=True, text=True,
                          cwd=cwd, env=dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path)))


def test_the_readers_findings_with_file_line_and_hint(jobs):
    job, line = misspelt(EXAMPLE)
    path = jobs("t.kv3", job)
    result = kv3d.convert(path)
    assert result.input_diagnostics == (kv3d.Diagnostic(
        "warning", "", 0, '"Boundary - Constnat" ignored.', str(path), line,
        'did you mean "Boundary - Constant"?'),)
    # Not counted as the outputs' diagnostics; the conversion's status stays 0.
    assert result.warnings == 0 and result.status == 0 and result.strict_status == 1
    assert kv3d.convert(jobs("clean.kv3", EXAMPLE)).input_diagnostics == ()
    # The new fields have defaults: positional construction as before still works.
    old = kv3d.Diagnostic("warning", "Damping", 0, "text")
    assert (old.file, old.line, old.hint) == ("", 0, "")
    assert old.format() == "Damping: WARNING: text"
    assert result.input_diagnostics[0].located("t.kv3") == (
        't.kv3:%d: warning: "Boundary - Constnat" ignored. (did you mean "Boundary - Constant"?)' % line)
    assert kv3d.Diagnostic("error", "Nodes", 2, "X must be.\nbad\n", "f", 9).located() == "f:9: error: Nodes, row 2: X must be. bad"
    [converted] = kv3d.convert_many([path], processes=1)   # through a process pool too
    assert converted.input_diagnostics == result.input_diagnostics


def test_the_command_tells_the_readers_findings_and_strict(jobs):
    job, line = misspelt(EXAMPLE)
    path = jobs("t.kv3", job)
    finding = 't.kv3:%d: warning: "Boundary - Constnat" ignored. (did you mean "Boundary - Constant"?)\n' % line
    r = kv3d_command("-v", "t.kv3", cwd=path.parent)
    assert r.returncode == 0
    assert r.stderr == "t.kv3: t.KEY (0 errors, 0 warnings); input: 1 warning\n" + finding
    assert kv3d_command("--strict", path).returncode == 1
    assert kv3d_command("--strict", jobs("clean.kv3", EXAMPLE)).returncode == 0
    assert kv3d_command("--strict", jobs("warned.kv3", quasi_static(EXAMPLE))).returncode == 1
    r = kv3d_command("--json", "-q", path)
    [entry] = json.loads(r.stdout)["inputs"]
    assert entry["input_diagnostics"] == [{
        "severity": "warning", "menu": "", "row": 0, "text": '"Boundary - Constnat" ignored.', "file": str(path),
        "line": line, "hint": 'did you mean "Boundary - Constant"?'}]
    # The same document as kv3d-convert's.
    convert_command = ROOT / "build" / "kv3d-convert"
    if convert_command.exists():
        other = subprocess.run([str(convert_command), "--json", "-q", str(path)], capture_output=True, text=True)
        assert json.loads(other.stdout) == json.loads(r.stdout)


def test_the_command_speaks_as_kv3d_and_offers_what_kv3d_convert_offers(jobs, tmp_path):
    missing = tmp_path / "none.kv3"
    r = kv3d_command(missing)
    assert r.returncode == 2 and r.stderr == 'kv3d: cannot open "%s": No such file or directory\n' % missing
    (tmp_path / "empty").mkdir()
    r = kv3d_command(tmp_path / "empty")
    assert r.returncode == 2 and r.stderr == 'kv3d: no GUI input files under "%s"\n' % (tmp_path / "empty")
    for args, error in [((), "no input file given"), (("-q", "-v", "a.kv3"), "-q and -v cannot be used together"),
                        (("--catalogue", "12"), '--catalogue needs a module number from 1 to 11, not "12"'),
                        (("--catalogue", "1", "a.kv3"), "--catalogue takes no input files"),
                        (("-j", "0", "a.kv3"), 'needs a number of workers from 1 to 256, not "0"')]:
        r = kv3d_command(*args)
        assert r.returncode == 2 and r.stdout == "", args
        [first, second] = r.stderr.splitlines()
        assert first.startswith("kv3d: ") and first.endswith(error), (args, first)
        assert second == "Try 'python -m kv3d --help'."
    r = kv3d_command("--catalogue", "3")
    assert r.returncode == 0
    assert r.stdout == (ROOT / "tests" / "fixtures" / "catalogue" / "module_3.txt").read_text(encoding="latin-1")
    r = kv3d_command("--catalogue")
    assert r.returncode == 0 and r.stdout == kv3d.catalogue()
    assert r.stdout.startswith("Modules (kv3d-convert --catalogue N prints the catalogue of module N):\n")
    assert "\n1   Analysis                     .KV3   .KEY\n" in r.stdout
    # --inspect: the library's view, nothing written.
    path = jobs("i/riser.kv3", EXAMPLE)
    for flags in ((), ("-v",), ("--json",)):
        r = kv3d_command("--inspect", *flags, path)
        assert r.returncode == 0, r.stderr
        assert r.stdout == kv3d.inspect(path, verbose="-v" in flags, json="--json" in flags)
    assert json.loads(kv3d.inspect(path, json=True))
    assert sorted(os.listdir(path.parent)) == ["riser.kv3"]
    r = kv3d_command("--inspect", missing)
    assert r.returncode == 2 and r.stderr.startswith('kv3d: cannot open "%s"' % missing)
    with pytest.raises(kv3d.ConversionError):
        kv3d.inspect(missing)
    # -j N is --jobs N.
    clean = jobs("j/a.kv3", EXAMPLE)
    jobs("j/b.kv3", EXAMPLE)
    assert kv3d_command("-j", "2", clean.parent).stdout == kv3d_command(clean.parent).stdout


def test_threads_never_overlap(jobs):
    paths = [jobs("t%02d.kv3" % i, EXAMPLE if i % 2 else quasi_static(EXAMPLE)) for i in range(12)]
    serial = [kv3d.convert(p) for p in paths]
    found = [None] * len(paths)

    def work(i):
        found[i] = kv3d.convert(paths[i])

    threads = [threading.Thread(target=work, args=(i,)) for i in range(len(paths))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert found == serial


def test_convert_many_in_a_process_pool(jobs):
    paths = [jobs("p%02d.kv3" % i, EXAMPLE if i % 3 else EMPTY_ANALYSIS) for i in range(10)]
    paths.append(paths[0].parent / "missing.kv3")
    serial = [kv3d.convert(p) for p in paths[:-1]]
    many = kv3d.convert_many(paths, processes=2, chunk=3)
    assert many[:-1] == serial
    assert not many[-1].ok and many[-1].status == 2   # a failure, not an exception


def test_convert_many_on_a_dask_cluster(jobs):
    distributed = pytest.importorskip("distributed")
    paths = [jobs("d%02d.kv3" % i, EXAMPLE if i % 4 else quasi_static(EXAMPLE)) for i in range(20)]
    serial = [kv3d.convert(p) for p in paths]
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        on_cluster = kv3d.convert_many(paths, client=client, chunk=4)
    assert on_cluster == serial


@pytest.mark.parametrize("form", [str, os.fsencode, pathlib.PurePath])
def test_a_path_holding_a_nul_raises_value_error(jobs, form):
    vessel = jobs("vessel.kv3", EXAMPLE)
    with pytest.raises(ValueError):
        kv3d.convert(form(str(vessel) + "\0x"))
    assert not vessel.with_suffix(".KEY").exists()     # the file before the NUL is not converted
    [failed] = kv3d.convert_many([str(vessel) + "\0x"], processes=1)
    assert not failed.ok and "ValueError" in failed.error


def test_conversion_error_tells_the_input_and_the_systems_reason(tmp_path):
    import errno
    missing = tmp_path / "none.kv3"
    with pytest.raises(kv3d.ConversionError) as caught:
        kv3d.convert(missing)
    reason = 'cannot open "%s": %s' % (missing, os.strerror(errno.ENOENT))
    assert str(caught.value) == reason and caught.value.reason == reason
    assert caught.value.input == str(missing)
    [failed] = kv3d.convert_many([missing], processes=1)
    assert failed.error == reason and failed.status == 2


def big_job(extra: int = 100000) -> bytes:
    """The example with `extra` more nodes: a conversion that writes about 3 MB."""
    old = (b"Nodes - Define Directly\n3 4 1\nNode\n1\n61\nX Coordinate\n0.0\n600.0\nY Coordinate\n0.0\n0.0\n"
           b"Z Coordinate\n0.0\n340.0\n")
    assert old in EXAMPLE
    numbers = range(extra)
    new = b"".join([
        b"Nodes - Define Directly\n%d 4 1\n" % (extra + 3),
        b"Node\n1\n61\n", b"".join(b"%d\n" % (1000 + i) for i in numbers),
        b"X Coordinate\n0.0\n600.0\n", b"".join(b"%d.5\n" % i for i in numbers),
        b"Y Coordinate\n0.0\n0.0\n", b"1.25\n" * extra,
        b"Z Coordinate\n0.0\n340.0\n", b"-3.0\n" * extra,
    ])
    return EXAMPLE.replace(old, new)


def children_of(pid: int):
    found = set()
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            stat = pathlib.Path("/proc", name, "stat").read_text()
        except OSError:
            continue
        state, ppid = stat[stat.rindex(")") + 2:].split()[:2]
        if int(ppid) == pid and state != "Z":
            found.add(int(name))
    return found


@pytest.mark.skipif(not os.path.isdir("/proc/self"), reason="finds the pool's workers through /proc")
def test_convert_many_on_keyboard_interrupt_stops_its_pool_and_removes_its_temporaries(tmp_path):
    import signal
    import time
    job = big_job()
    reference = tmp_path / "ref" / "j.kv3"
    reference.parent.mkdir()
    reference.write_bytes(job)
    complete = pathlib.Path(kv3d.convert(reference).outputs[0].path).read_bytes()
    batch = tmp_path / "batch"
    batch.mkdir()
    count = 60
    inputs = [batch / ("j%02d.kv3" % i) for i in range(count)]
    inputs[0].write_bytes(job)
    for i, path in enumerate(inputs):
        if i:
            os.link(inputs[0], path)
        if i % 2:
            path.with_suffix(".KEY").write_bytes(b"old\n")     # a previous output
    outputs = [p.with_suffix(".KEY") for p in inputs]

    def converted():
        return sum(1 for o in outputs if o.exists() and o.stat().st_size > 4)

    marker = "kv3d-interrupt-test"
    # The script takes Python's own SIGINT handler: a process started in the
    # background by a shell without job control inherits SIGINT ignored, and Python
    # then installs none.
    script = ("import signal, sys, kv3d  # %s\n"
              "signal.signal(signal.SIGINT, signal.default_int_handler)\n"
              "try:\n"
              "    kv3d.convert_many(sys.argv[1:], processes=2, chunk=1)\n"
              "    print('done', flush=True)\n"
              "except KeyboardInterrupt:\n"
              "    print('interrupted', flush=True)\n" % marker)
    proc = subprocess.Popen([sys.executable, "-c", script] + [str(p) for p in inputs],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            restore_signals=True)
    workers = set()
    deadline = time.monotonic() + 120
    while not (len(workers) == 2 and converted() > 0):
        assert time.monotonic() < deadline and proc.poll() is None, "the pool did not get going"
        workers |= children_of(proc.pid)
        time.sleep(0.002)
    # What a conversion stopped while writing leaves beside its output, for each
    # process of the pool; one of another process is not the pool's to remove.
    for pid in workers | {proc.pid}:
        (batch / ("j03.KEY.~kv3d-%d-aB3dE9" % pid)).write_bytes(b"*NO")
    foreign = "j05.KEY.~kv3d-%d-xY7zQ2" % os.getpid()
    (batch / foreign).write_bytes(b"*NO")

    proc.send_signal(signal.SIGINT)
    out, err = proc.communicate(timeout=120)
    assert out == "interrupted\n", err
    for pid in workers:
        try:
            alive = marker in pathlib.Path("/proc/%d/cmdline" % pid).read_text()
        except OSError:
            alive = False
        assert not alive, "worker %d left running" % pid
    assert [p.name for p in batch.iterdir() if ".~kv3d-" in p.name] == [foreign]
    done = 0
    for output in outputs:
        if output.exists() and output.read_bytes() != b"old\n":
            assert output.read_bytes() == complete, "%s is not a complete output" % output
            done += 1
    assert 0 < done < count, done


def test_an_analysis_result_carries_its_model_and_the_readers_findings(jobs):
    job = EXAMPLE.replace(b"***** MENU *****\nOcean - Properties", b"***** MENU *****\nOcean - Propertys", 1)
    assert kv3d.convert(jobs("riser.kv3", job)).model is None, "made only when asked for"
    result = kv3d.convert(jobs("riser.kv3", job), model=True)
    model = result.model
    # 2 nodes defined directly, 59 generated between them; 1 element defined directly.
    assert len(model.nodes) == 61 and model.nodes[:2] == ((1, 0.0, 0.0, 0.0, False), (61, 600.0, 0.0, 340.0, False))
    assert model.nodes[2] == (2, 10.0, 0.0, pytest.approx(340.0 / 60), True)
    assert model.elements == ((1, 0, 2),)
    assert model.water_depth is None  # its menu's name is misspelt
    assert model.title == "Steel catenary riser - static installation check"
    finding = result.input_diagnostics[0]
    assert (finding.severity, finding.line, finding.file) == ("warning", 32, str(jobs("riser.kv3", job)))
    assert "Ocean - Propertys" in finding.text and "Ocean - Properties" in finding.hint
    extraction = kv3d.convert(jobs("riser.ps3", (ROOT / "examples" / "riser.ps3").read_bytes()), model=True)
    assert extraction.model is None


def test_report_writes_the_page_of_a_batch(jobs, tmp_path):
    hostile = EXAMPLE.replace(b"Steel catenary riser - static installation check", b"</script><img src=x>\xe9")
    paths = [jobs("a/riser.kv3", EXAMPLE), jobs("a/hostile.kv3", hostile), tmp_path / "missing.kv3"]
    results = kv3d.convert_many(paths, processes=2, model=True)
    (tmp_path / "pages").mkdir()
    kv3d.report(results, tmp_path / "pages" / "report.html", seconds=1.5)
    page = (tmp_path / "pages" / "report.html").read_text(encoding="ascii")
    start = page.index('<script type="application/json" id="kv3d-data">') + len('<script type="application/json" id="kv3d-data">')
    data = json.loads(page[start:page.index("</script>", start)])
    assert [i["input"] for i in data["inputs"]] == [str(p) for p in paths]
    assert data["seconds"] == 1.5 and data["status"] == 2
    riser, bad, missing = data["inputs"]
    assert riser["outputs"][0]["href"] == "../a/riser.KEY" and len(riser["model"]["nodes"]) == 61
    assert bad["model"]["title"] == "</script><img src=x>\xe9"  # escaped in the page, whole in the data
    assert missing["opened"] is False and "missing.kv3" in missing["problem"]
    with pytest.raises(OSError):
        kv3d.report(results, tmp_path / "no such folder" / "report.html")


def test_inspect_views_every_example_and_writes_nothing(tmp_path):
    import shutil
    shutil.copytree(ROOT / "examples", tmp_path / "examples")
    before = sorted(p.relative_to(tmp_path) for p in tmp_path.rglob("*"))
    inputs = kv3d.find_inputs(tmp_path / "examples")
    assert len(inputs) >= 11
    for path in inputs:
        text = kv3d.inspect(path)
        facts = json.loads(kv3d.inspect(path, json=True))
        # The same facts in both forms: the menus, the options, the findings, the outputs.
        assert "\n%d menu%s read\n" % (len(facts["menus"]), "" if len(facts["menus"]) == 1 else "s") in text, path
        assert "\n%d option%s\n" % (len(facts["options"]), "" if len(facts["options"]) == 1 else "s") in text, path
        assert "\n%d finding" % len(facts["findings"]) in text, path
        for menu in facts["menus"]:
            assert '  %d "%s", version %d, ' % (menu["id"], menu["name"], menu["version"]) in text, path
        for output in facts["outputs"]:
            assert output in text, path
        assert facts["file"] == str(path)
    assert sorted(p.relative_to(tmp_path) for p in tmp_path.rglob("*")) == before, "inspect wrote a file"
