<?php
// The administration port called by PHP's SoapClient, on the native
// document (SOAP 1.2, literal) and on the rpc/encoded one (SOAP
// 1.1).
//
//     php client_php.php BASE LOGIN PASSWORD SOAPENC_XSD
//
// BASE is "http://127.0.0.1:PORT". The SOAP 1.1 encoding schema that the
// rpc/encoded document imports is taken from a local file: the document is
// fetched, its schemaLocation pointed at that file, and the client built on
// the copy (the tests do not reach the network). Exits 0 when every check
// holds.
[$script, $base, $login, $password, $soapenc] = $argv;
$failures = [];

function check($label, $got, $expected) {
    global $failures;
    if ($got !== $expected) {
        $failures[] = "$label: " . var_export($got, true) . " instead of " . var_export($expected, true);
    }
    echo "$label: " . var_export($got, true) . "\n";
}

function client($base, $path, $version, $login, $password) {
    global $soapenc;
    $document = file_get_contents($base . $path);
    $document = str_replace('schemaLocation="http://schemas.xmlsoap.org/soap/encoding/"',
                            'schemaLocation="file://' . realpath($soapenc) . '"', $document);
    $copie = tempnam(sys_get_temp_dir(), 'zvsvcw') . '.wsdl';
    file_put_contents($copie, $document);
    register_shutdown_function(fn() => @unlink($copie));
    $options = [
        'soap_version' => $version,
        'cache_wsdl' => WSDL_CACHE_NONE,
        'exceptions' => true,
        // An array of one item stays an array.
        'features' => SOAP_SINGLE_ELEMENT_ARRAYS,
        'connection_timeout' => 10,
    ];
    if ($login !== null) {
        $options['login'] = $login;
        $options['password'] = $password;
    }
    return new SoapClient($copie, $options);
}

// The weeks of an answer, as a list of integers.
function weeks($answer) {
    if (is_object($answer)) $answer = $answer->TZvSvcWSemaine ?? [];
    return array_map('intval', (array)$answer);
}

foreach ([['/wsdl/izvsvcwadmin', SOAP_1_2, true], ['/wsdl/rpcencoded/izvsvcwadmin', SOAP_1_1, false]]
         as [$path, $version, $native]) {
    $c = client($base, $path, $version, $login, $password);
    $arg = fn($values) => $native ? ['TZvSvcWSemaine' => $values] : $values;
    // Both documents are rpc style: parts are positional arguments; two out
    // parts come back as an array.
    check("$path Version", str_starts_with($c->Version(), 'ZENTAVIO'), true);
    check("$path RGBEnZvSvcWCouleur", (int)$c->RGBEnZvSvcWCouleur(1, 2, 3), 0x030201);
    $hm = $c->ZvSvcWDureeEnHeureMinute(0.0625);
    check("$path ZvSvcWDureeEnHeureMinute", [(int)$hm['AHeure'], (int)$hm['AMinute']], [1, 30]);
    check("$path EnleverSemaineAuTableauSemaines", weeks($c->EnleverSemaineAuTableauSemaines(3, $arg([1, 3, 5]))), [1, 5]);
    $semaine53 = fn() => $c->EnleverSemaineAuTableauSemaines(53, $arg([1]));
    try {
        $semaine53();
        $failures[] = "$path week 53: no fault";
    } catch (SoapFault $e) {
        check("$path week 53 fault", str_contains($e->getMessage(), '52'), true);
    }
    // A lost argument is never read as 0: PHP sends a null B empty on the
    // literal document and nil on the encoded one, both a fault naming it;
    // a null array of the encoded document is the empty array.
    try {
        $c->RGBEnZvSvcWCouleur(0, 0, null);
        $failures[] = "$path null B: no fault";
    } catch (SoapFault $e) {
        check("$path null B fault", $e->getMessage(), "Paramètre B nul (xsi:nil) dans l'appel de RGBEnZvSvcWCouleur");
    }
    if (!$native) {
        check("$path null array", weeks($c->AjouterSemaineAuTableauSemaines(5, null)), [5]);
    }
    // Without credentials: 401; with a wrong password: 403.
    foreach ([[null, 'Unauthorized'], [$password . 'X', 'Forbidden']] as [$wrong, $status]) {
        $d = client($base, $path, $version, $wrong === null ? null : $login, $wrong);
        try {
            $d->Version();
            $failures[] = "$path credentials $status: accepted";
        } catch (SoapFault $e) {
            check("$path wrong credentials", $e->getMessage(), $status);
        }
    }
}

foreach ($failures as $f) echo "FAILED: $f\n";
exit($failures ? 1 : 0);
