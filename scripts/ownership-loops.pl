#!/usr/bin/env perl
# Prints each loop that frees the elements of a member or global list by hand
# (scripts/ownership.sh runs it): a `for` or `while` whose header names a
# member or global (F…, G…), or a local that took one's list over, and whose
# body calls Liberer, LibererEtVider or delete, on the header's line or any
# later line of the body. An owning list
# is a list of TPossede, emptied with ViderDansLOrdre or ViderALEnvers where
# the order matters. Comments and literals are blanked first, so a loop in
# a comment or a text does not count. Output: one line a free,
# `file:line: text  (loop from line N)`.
use strict;
use warnings;

# The text with comments and string and character literals blanked, line
# breaks kept, so that offsets give the same lines as the file.
sub blanchir {
  my ($t) = @_;
  my $r = '';
  my $n = length $t;
  my $i = 0;
  while ($i < $n) {
    my $c = substr($t, $i, 1);
    my $d = $i + 1 < $n ? substr($t, $i + 1, 1) : '';
    if ($c eq '/' && $d eq '/') {
      my $j = index($t, "\n", $i);
      $j = $n if $j < 0;
      $r .= ' ' x ($j - $i);
      $i = $j;
    } elsif ($c eq '/' && $d eq '*') {
      my $j = index($t, '*/', $i + 2);
      $j = $j < 0 ? $n : $j + 2;
      (my $s = substr($t, $i, $j - $i)) =~ s/[^\n]/ /g;
      $r .= $s;
      $i = $j;
    } elsif ($c eq 'R' && $d eq '"' && substr($t, $i + 2) =~ /^([^(\s]*)\(/) {
      my $fin = ')' . $1 . '"';
      my $j = index($t, $fin, $i + 3 + length $1);
      $j = $j < 0 ? $n : $j + length $fin;
      (my $s = substr($t, $i, $j - $i)) =~ s/[^\n]/ /g;
      $r .= $s;
      $i = $j;
    } elsif ($c eq '"' || ($c eq "'" && !($i > 0 && substr($t, $i - 1, 1) =~ /[0-9A-Fa-f]/))) {
      my $j = $i + 1;
      while ($j < $n && substr($t, $j, 1) ne $c && substr($t, $j, 1) ne "\n") {
        $j += substr($t, $j, 1) eq '\\' ? 2 : 1;
      }
      $j++;
      $r .= ' ' x ($j - $i);
      $i = $j;
    } else {
      $r .= $c;
      $i++;
    }
  }
  return $r;
}

# The offset just past the bracket that closes the one at $i.
sub fermeture {
  my ($t, $i) = @_;
  my %paire = ('(' => ')', '{' => '}', '[' => ']');
  my $ouvre = substr($t, $i, 1);
  my $ferme = $paire{$ouvre};
  my $prof = 0;
  for (my $j = $i; $j < length $t; $j++) {
    my $c = substr($t, $j, 1);
    $prof++ if $c eq $ouvre;
    if ($c eq $ferme) {
      $prof--;
      return $j + 1 if $prof == 0;
    }
  }
  return length $t;
}

# The end of the statement that starts at $i: a block, or up to the `;` that
# closes it (a nested loop's header and braces included).
sub finInstruction {
  my ($t, $i) = @_;
  my $n = length $t;
  $i++ while $i < $n && substr($t, $i, 1) =~ /\s/;
  return fermeture($t, $i) if substr($t, $i, 1) eq '{';
  for (my $j = $i; $j < $n; $j++) {
    my $c = substr($t, $j, 1);
    return $j + 1 if $c eq ';';
    if ($c eq '(' || $c eq '[') {
      $j = fermeture($t, $j) - 1;
    } elsif ($c eq '{') {
      return fermeture($t, $j);
    }
  }
  return $n;
}

sub ligne {
  my ($t, $i) = @_;
  return 1 + (substr($t, 0, $i) =~ tr/\n//);
}

for my $fichier (@ARGV) {
  open(my $f, '<', $fichier) or die "$fichier: $!\n";
  local $/;
  my $texte = <$f>;
  close $f;
  my @lignes = split /\n/, $texte, -1;
  my $t = blanchir($texte);
  my %vus;  # a free inside nested loops is printed once
  # A local that takes a member's or global's list over (`l.swap(FListe)`,
  # `auto l = std::move(FListe)`, `std::swap(l, FListe)`) is that list.
  my $membre = qr/(?:::)?[FG][A-Z][a-z0-9]\w*/;
  my %locales;
  $locales{$1} = 1 while $t =~ /\b(\w+)\s*\.\s*swap\s*\(\s*$membre\s*\)/g;
  $locales{$1} = 1 while $t =~ /\b(\w+)\s*(?:=|\{|\()\s*std::(?:move|exchange)\s*\(\s*$membre\s*[,)]/g;
  $locales{$1} = 1 while $t =~ /\bstd::swap\s*\(\s*(\w+)\s*,\s*$membre\s*\)/g;
  $locales{$1} = 1 while $t =~ /\bstd::swap\s*\(\s*$membre\s*,\s*(\w+)\s*\)/g;
  my $liste = %locales ? qr/(?<![\w.>:])(?:$membre|(?:@{[join '|', map quotemeta, sort keys %locales]})\b)/
                       : qr/(?<![\w.>:])$membre/;
  while ($t =~ /\b(?:for|while)\s*\(/g) {
    my $debut = $-[0];
    my $ouvre = $+[0] - 1;
    my $apres = fermeture($t, $ouvre);
    my $entete = substr($t, $ouvre, $apres - $ouvre);
    next unless $entete =~ $liste;
    my $fin = finInstruction($t, $apres);
    my $corps = substr($t, $apres, $fin - $apres);
    while ($corps =~ /\b(?:Liberer|LibererEtVider)\s*\(|(?<!operator )\bdelete\b\s*(?:\[\s*\])?\s*[\w(*:]/g) {
      my $l = ligne($t, $apres + $-[0]);
      next if $vus{$l}++;
      my $l0 = ligne($t, $debut);
      (my $texteLigne = $lignes[$l - 1]) =~ s/^\s+//;
      print "$fichier:$l: $texteLigne", ($l == $l0 ? '' : "  (loop from line $l0)"), "\n";
    }
    pos($t) = $ouvre + 1;
  }
}
exit 0;
